// Save-and-restore as a scope guard.

#pragma once

#include <type_traits>
#include <utility>

namespace mavo {

// Gives a variable its present value back at the end of the scope, having optionally set another.
template <class T>
class [[nodiscard]] Scoped {
 public:
  explicit Scoped(T& variable) : variable_(variable), saved_(variable) {}
  Scoped(T& variable, std::type_identity_t<T> value)
      : variable_(variable), saved_(std::exchange(variable, std::move(value))) {}
  Scoped(const Scoped&) = delete;
  Scoped& operator=(const Scoped&) = delete;
  ~Scoped() { variable_ = std::move(saved_); }

  const T& saved() const { return saved_; }

 private:
  T& variable_;
  T saved_;
};

}  // namespace mavo
