#pragma once
// The font files come from Debian's and npm's font packages (scripts/install-fonts installs
// them). A build without them skips the tests that need every face, with the list of what is
// missing; with PHOTODECO_REQUIRE_FONTS set, as `make test` sets it, a missing file fails.
#include <gtest/gtest.h>

#include <QStringList>

#include "stage/text/FontLibrary.h"

#define SKIP_UNLESS_EVERY_FONT_IS_INSTALLED()                                                  \
  do {                                                                                         \
    const QStringList missing = stage::FontLibrary::shared().missing();                        \
    if (!missing.isEmpty() && !qEnvironmentVariableIsSet("PHOTODECO_REQUIRE_FONTS"))           \
      GTEST_SKIP() << "font files missing (scripts/install-fonts installs them): "             \
                   << missing.join(QStringLiteral(", ")).toStdString();                       \
  } while (false)
