#pragma once

#include <QString>

#include <concepts>
#include <utility>
#include <variant>

namespace parvenzo {

/// Why something could not be done, in words fit to show to the user.
struct Failure {
  QString Reason;
  /// The number under which the host or the desktop knows this failure.
  qint32 Code = 1;
};

/// A value, or the failure that prevented it. Test it before dereferencing.
template <typename T>
class [[nodiscard]] Result {
 public:
  Result() = default;
  Result(Failure failure) : Content(std::move(failure)) {}
  template <std::convertible_to<T> U = T>
  Result(U&& value) : Content(std::in_place_index<0>, std::forward<U>(value)) {}

  explicit operator bool() const { return Content.index() == 0; }

  T& operator*() { return std::get<0>(Content); }
  const T& operator*() const { return std::get<0>(Content); }
  T* operator->() { return &**this; }
  const T* operator->() const { return &**this; }

  const Failure& Error() const { return std::get<1>(Content); }

 private:
  std::variant<T, Failure> Content;
};

/// The result of an operation that yields no value; `return {};` is success.
using Status = Result<std::monostate>;

}  // namespace parvenzo
