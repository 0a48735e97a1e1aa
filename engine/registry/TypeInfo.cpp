/*
 * Finds fields and operations by exact name, scanning in order; the pointers returned point into
 * the type's own vectors.
 */
#include "engine/registry/TypeInfo.h"

namespace engine {

const FieldInfo* TypeInfo::field(std::string_view fieldName) const {
    for (auto& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

const OperationInfo* TypeInfo::operation(std::string_view operationName) const {
    for (auto& op : operations)
        if (op.name == operationName) return &op;
    return nullptr;
}

} // namespace engine
