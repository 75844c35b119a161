// The two file stores' hand-overs, the picker guard and the writes on deactivation and
// exit.
#include <QStringList>

#include "app/editor/Editor.h"
#include "app/lane/LaneFile.h"
#include "app/text/WordBookFile.h"
#include "platform/Platform.h"

namespace {

QString laneText(const std::array<ToolRow, Editor::kToolCount + 1>& rows) {
  QStringList on;
  for (int n = 0; n <= Editor::kToolCount; ++n) {
    if (rows[std::size_t(n)][0] == 1) on << QString::number(n);
  }
  return on.join(QLatin1Char(','));
}

}  // namespace

void Editor::readWordBook(const QString& text) {
  wordBookText = text;
  wordBookTextArrived_ = true;
  if (textTool) buildWordBook();
}

void Editor::buildWordBook() {
  if (wordBookPhrases || !wordBookTextArrived_) return;
  wordBookPhrases = wordBookText.split(QLatin1Char(','));
}

void Editor::preventExit() { exitPrevented_ = true; }

void Editor::writeFiles() {
  // The lane file is written only once it has been read, so an early deactivation
  // cannot wipe the user's lane.
  if (laneFile && laneFile->readDone()) laneFile->write(laneText(toolTable_));
  if (wordBookPhrases && wordBookFile) wordBookFile->write(wordBookPhrases->join(QLatin1Char(',')));
}

void Editor::onDeactivated() {
  if (exitPrevented_) {
    exitPrevented_ = false;
    return;
  }
  writeFiles();
}

void Editor::onExit() {
  if (exitPrevented_) {
    exitPrevented_ = false;
    return;
  }
  writeFiles();
  services.platform->lifecycle().exit();
}
