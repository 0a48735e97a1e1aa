// Registering a name twice is refused at once, so no scene or scenario can reach the wrong field.
#include <gtest/gtest.h>

#include "engine/registry/Registry.h"

namespace {

using engine::FieldInfo;
using engine::OperationInfo;
using engine::Registry;
using engine::RegistryError;
using engine::TypeInfo;

// Builds a type with names only, in the order given and with duplicates kept, so that refusing
// them is left to Registry::add.
TypeInfo typeNamed(std::string name, std::vector<std::string> fields, std::vector<std::string> ops) {
    TypeInfo t;
    t.name = std::move(name);
    for (auto& f : fields) t.fields.emplace_back().name = f;
    for (auto& o : ops) t.operations.emplace_back().name = o;
    return t;
}

TEST(Registry, RefusesANameDeclaredTwice) {
    // The repeated field names are not neighbours, so comparing each name with the one before it
    // would miss them. The finds below check that a refused type leaves nothing registered.
    static const TypeInfo twoFields = typeNamed("TwoFields", {"count", "label", "count"}, {});
    static const TypeInfo twoOps = typeNamed("TwoOps", {}, {"Bump", "Bump"});
    EXPECT_THROW(Registry::add(twoFields), RegistryError);
    EXPECT_THROW(Registry::add(twoOps), RegistryError);
    EXPECT_EQ(Registry::find("TwoFields"), nullptr);
    EXPECT_EQ(Registry::find("TwoOps"), nullptr);
}

TEST(Registry, RefusesASecondTypeOfTheSameName) {
    // These are static because the registry keeps the address it is given, as the last check
    // shows, and that address must stay valid after the test ends.
    static const TypeInfo first = typeNamed("SameName", {"a"}, {});
    static const TypeInfo second = typeNamed("SameName", {"b"}, {});
    EXPECT_TRUE(Registry::add(first));
    EXPECT_TRUE(Registry::add(first)); // the same type again is harmless
    try {
        Registry::add(second);
        FAIL() << "a second type of the same name was accepted";
    } catch (const RegistryError& e) {
        EXPECT_STREQ(e.what(), "two types are registered as SameName");
    }
    EXPECT_EQ(Registry::find("SameName"), &first);
}

TEST(Registry, AFieldAndAnOperationMayShareAName) {
    // Names have to be unique among fields and among operations, but not across the two.
    static const TypeInfo both = typeNamed("FieldAndOp", {"Play"}, {"Play"});
    EXPECT_TRUE(Registry::add(both));
}

} // namespace
