#include "gauss/ui/assist_window.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "platform/fonts.h"
#include "shared/forms/form_geometry.h"
#include "shared/forms/modal_runner.h"

namespace gauss {

Assist::Assist(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setWindowTitle(QStringLiteral("Assist"));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);

  label1 = new QLabel(this);
  label1->setWordWrap(true);
  label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label1->move(shared::twipsToPx(720), shared::twipsToPx(240));

  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setFont(platform::makeFont(QStringLiteral("Arial"), 9, true));
  cmdOK->resize(shared::twipsSize(852, 492));
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &Assist::cmdOK_Click);
}

void Assist::place(float leftTw, float topTw, float widthTw, float heightTw, float okLeftTw, float okTopTw,
                   float labelWidthTw, float fontPoints) {
  setGeometry(shared::twipsRect(leftTw, topTw, widthTw, heightTw));
  cmdOK->move(shared::twipsToPx(okLeftTw), shared::twipsToPx(okTopTw));
  label1->setFont(platform::makeFont(QStringLiteral("Arial"), fontPoints));
  const int w = shared::twipsToPx(labelWidthTw);
  // The label grows downward with its text.
  label1->setFixedWidth(w);
  fitLabel();
}

void Assist::fitLabel() {
  const int h = label1->heightForWidth(label1->width());
  label1->setFixedHeight(std::max(h, label1->fontMetrics().height()));
}

void Assist::showModal() {
  fitLabel();
  cmdOK->setFocus();
  shared::runModal(*this);
}

void Assist::cmdOK_Click() { hide(); done(QDialog::Accepted); }

}  // namespace gauss
