#pragma once

#include <stdexcept>

namespace tarnwick {

/// A stored text that does not decipher, does not parse or holds what its record cannot hold.
class DamagedRecord : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tarnwick
