#pragma once
// The app's push buttons: a dark-grey caption centred on the kit's button, in the size and
// (optionally) the family given.
#include <QString>
#include <memory>

#include "stage/kit/PushButton.h"

std::unique_ptr<stage::PushButton> captionButton(const QString& name, const QString& caption, double size,
                                                 const QString& family = QString());
