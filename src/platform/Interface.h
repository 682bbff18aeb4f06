#pragma once

namespace parvenzo {

/// Base of the interfaces in this folder: deletable through a pointer, never copied.
class Interface {
 public:
  Interface() = default;
  Interface(const Interface&) = delete;
  Interface& operator=(const Interface&) = delete;
  virtual ~Interface() = default;
};

}  // namespace parvenzo
