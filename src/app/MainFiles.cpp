// The two file stores' hand-overs, the picker guard and the writes on deactivation and
// exit.
#include <QStringList>

#include "app/Main.h"
#include "app/tools/ReadWrite.h"
#include "app/tools/ReadWrite1.h"
#include "platform/Platform.h"

namespace {

QString laneText(const std::array<ToolRow, Main::TOTAL_TOOL + 1>& rows) {
  QStringList on;
  for (int n = 0; n <= Main::TOTAL_TOOL; ++n) {
    if (rows[std::size_t(n)][0] == 1) on << QString::number(n);
  }
  return on.join(QLatin1Char(','));
}

}  // namespace

void Main::readData1(const QString& text) {
  register_str = text;
  wordBookTextArrived_ = true;
  if (tool16) buildWordBook();
}

void Main::buildWordBook() {
  if (register_ary || !wordBookTextArrived_) return;
  register_ary = register_str.split(QLatin1Char(','));
}

void Main::preventExit() { _preventExit = true; }

void Main::writeFiles() {
  // The lane file is written only once it has been read, so an early deactivation
  // cannot wipe the user's lane.
  if (readWrite && readWrite->readDone()) readWrite->write(laneText(_toolNum));
  if (register_ary && readWrite1) readWrite1->write(register_ary->join(QLatin1Char(',')));
}

void Main::onDeactive() {
  if (_preventExit) {
    _preventExit = false;
    return;
  }
  writeFiles();
}

void Main::onExitting() {
  if (_preventExit) {
    _preventExit = false;
    return;
  }
  writeFiles();
  services.platform->lifecycle().exit();
}
