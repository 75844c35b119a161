#pragma once
// A short message shown over the app that fades by itself.
#include <QString>

namespace platform {

class Toast {
 public:
  virtual ~Toast() = default;
  virtual void show(const QString& text) = 0;
};

}  // namespace platform
