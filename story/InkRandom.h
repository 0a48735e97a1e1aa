#pragma once

namespace story {

/// The seedable Park–Miller generator (multiplier 48271, modulus 2^31 - 1) the reference
/// player uses for RANDOM and shuffles. Arithmetic is in doubles, as there, so odd seeds agree too.
class InkRandom {
public:
    /// Starts the sequence from seed.
    explicit InkRandom(double seed);
    /// The next number of the sequence, in [1, 2^31 - 2].
    double next();

private:
    double state_;
};

} // namespace story
