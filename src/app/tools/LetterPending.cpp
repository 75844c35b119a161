// Empty bodies of the text tool's input sheet, word book and font tab until they are built
// (LetterInputSheet.cpp, LetterFontTab.cpp); whoever builds one deletes its group here.
#include "app/tools/Letter.h"

// ---- input sheet, word book and stamps ----
void Letter::createText(const QString&) {}
void Letter::tmp_spFunc(stage::Event&) {}
void Letter::tmp1_spFunc(stage::Event&) {}
void Letter::registerFunc() {}
void Letter::remove1_btnFunc(stage::Event&) {}
void Letter::remove_tmp1_sp() {}
void Letter::remove_tmp_sp() {}
QString Letter::deleteBR(const QString& text) { return text; }

// ---- font tab ----
void Letter::fontTab() {}
void Letter::switchFont(stage::Event&) {}
void Letter::onSwipe(int) {}
