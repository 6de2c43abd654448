#pragma once
// The next count controls that Tab can reach after `before`, in focus-chain
// order, visible or not: for tests that controls built late keep their place.
#include <QWidget>
#include <vector>

namespace lessons::testing {

inline std::vector<QWidget*> tabChainAfter(QWidget* before, size_t count) {
  std::vector<QWidget*> chain;
  for (QWidget* w = before->nextInFocusChain(); chain.size() < count && w != before; w = w->nextInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) != 0) chain.push_back(w);
  return chain;
}

}  // namespace lessons::testing
