#pragma once
// A Toast for tests: keeps the texts it was asked to show.
#include "platform/Toast.h"

#include <QStringList>

namespace platform::fake {

class FakeToast : public Toast {
 public:
  void show(const QString& text) override { shown << text; }
  QStringList shown;
};

}  // namespace platform::fake
