#pragma once
// The rules the root must keep after every input, whatever the input was: the screens, the
// picture and its history, the movable objects, the lane, and bounded memory.
#include <QString>
#include <QStringList>
#include <cstddef>

class Editor;

namespace monkey {

struct Caps {
  std::size_t historyBytes = std::size_t(1) << 30;  // all history snapshots together
  int nodes = 20000;                                // nodes under the root
};

// Whether a live tool object of number n is held by the root (false for 41 to 49).
bool hasTool(const Editor& m, int n);

// Bytes held by both history lists.
std::size_t historyBytes(const Editor& m);

// Nodes in the root's subtree, the root included.
int nodeCount(const Editor& m);

// Every broken rule, one line each; empty when all hold.
QStringList checkInvariants(Editor& m, const Caps& caps = {});

}  // namespace monkey
