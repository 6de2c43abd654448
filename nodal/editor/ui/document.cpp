// The circuit as a document: New, Open and the recent files, Save and Save
// As, the save question, Print report and Exit; and the settings kept between
// runs with the places and sizes of both windows.
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <cmath>
#include <limits>

#include "nodal/editor/circuit_file.h"
#include "nodal/editor/ui/main_window.h"
#include "nodal/editor/ui/messages.h"
#include "nodal/editor/ui/view_labels.h"
#include "platform/numbers.h"
#include "platform/palette.h"
#include "platform/picture_box.h"
#include "platform/services.h"
#include "shared/forms/recent_file_menu.h"

namespace nodal {

namespace {

const QString kSection = QStringLiteral("Parameters");

double screenTwipsWidth() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? platform::pixelsToTwips(s->geometry().width()) : 15360;
}
double screenTwipsHeight() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? platform::pixelsToTwips(s->geometry().height()) : 11520;
}

// One window on the screen enough to be found again (twips, single values).
bool plausible(float left, float top, float width, float height) {
  const float sw = static_cast<float>(screenTwipsWidth()), sh = static_cast<float>(screenTwipsHeight());
  if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(width) || !std::isfinite(height)) return false;
  return width >= 3000 && height >= 3000 && left + width >= 1000 && left <= sw - 1000 && top + height >= 1000 &&
         top <= sh - 1000;
}

QRect twipsToRect(float left, float top, float width, float height) {
  auto px = [](float t) { return static_cast<int>(std::lround(platform::twipsToPixels(t))); };
  return QRect(px(left), px(top), px(width), px(height));
}

}  // namespace

void FrmMain::setCaption() {
  setWindowTitle(ProgramTitle() + (CircuitFileName.isEmpty() ? QStringLiteral(" - [untitled]")
                                                      : QStringLiteral(" - ") + CircuitFileName));
}

bool FrmMain::AskSaveChanges() {
  auto* box = platform::services().messageBox;
  if (!box) return true;
  const platform::MessageAnswer a =
      box->show(QStringLiteral("The circuit has changed.  Do you want to save the changes?"), ProgramTitle(),
                platform::MessageIcon::Information, platform::MessageButtons::YesNo);
  if (a != platform::MessageAnswer::Yes) return true;
  return CircuitFileName.isEmpty() ? saveCircuitAs() : saveCircuit();
}

bool FrmMain::newCircuit() {
  if (!SkipSaveCheck && NeedFileSave(Cct, CircuitFileName) && !AskSaveChanges()) return false;
  if (Cct.WireCount != 0) {
    const EraseChange ch = Cct.EraseAll();
    for (int j : ch.elements) syncElement(j);
  }
  setUndoButton(Cct.UndoEraseReady);
  DrawNodes(false);
  Step = 1;
  // Supernode batteries an undo brings back show their normal pictures.
  ColourSupernodeBatteries();
  results_->hideEquations();
  results_->closeReport();
  Tool = 0;
  releaseToolButtons();
  setPanel(2, toolHelp(1));
  CircuitFileName.clear();
  setCaption();
  drawArea->DrawWidth = 4;
  hideHandles();
  ViewMode = ViewValues;
  ShowValues();
  Form_Paint();
  return true;
}

bool FrmMain::openFile(const QString& path) {
  // The file is read whole before anything changes.
  const std::optional<CircuitFileData> data = ReadCircuitFile(path);
  if (!data) {
    ShowRefusal(ReadErrorMessage);
    return false;
  }
  SkipSaveCheck = true;
  newCircuit();
  SkipSaveCheck = false;
  CircuitFileName = path;
  setCaption();
  ApplyCircuitFile(Cct, *data);
  for (int i = 1; i <= Cct.ElementCount; ++i) PictureTag[i].clear();
  setUndoButton(false);
  syncAllElements();
  ShowValues();
  Form_Paint();
  recentFiles->AddRecentFile(path);
  return true;
}

platform::FileDialogRequest FrmMain::fileRequest(const QString& title) const {
  platform::FileDialogRequest req;
  req.title = title;
  req.filter = QStringLiteral("All Files (*);;Korvane Files (*.nod)");
  req.filterIndex = 2;
  req.initialFolder = dialogFolder_;
  req.fileName = dialogFileName_;
  return req;
}

bool FrmMain::openChosenFile() {
  if (NeedFileSave(Cct, CircuitFileName) && !AskSaveChanges()) return false;
  const platform::FileDialogRequest req = fileRequest(QStringLiteral("Open"));
  const QString path = platform::services().fileDialog ? platform::services().fileDialog->getOpenFileName(req)
                                                        : QString();
  if (path.isEmpty()) return false;
  dialogFileName_ = path;
  return openFile(path);
}

bool FrmMain::openRecentFile(int index) {
  if (NeedFileSave(Cct, CircuitFileName) && !AskSaveChanges()) return false;
  const QString path = recentFiles->ChosenFile(index);
  if (path.isEmpty()) return false;
  dialogFileName_ = path;
  return openFile(path);
}

bool FrmMain::writeTo(const QString& path) {
  if (WriteCircuitFile(path, Cct)) return true;
  ShowRefusal(SaveErrorMessage(path));
  return false;
}

bool FrmMain::saveCircuit() {
  if (CircuitFileName.isEmpty()) return saveCircuitAs();
  return writeTo(CircuitFileName);
}

bool FrmMain::saveCircuitAs() {
  platform::FileDialogRequest req = fileRequest(QStringLiteral("Save As"));
  req.defaultSuffix = QStringLiteral("nod");
  const QString path = platform::services().fileDialog ? platform::services().fileDialog->getSaveFileName(req)
                                                        : QString();
  // A cancelled dialog changes nothing.
  if (path.isEmpty()) return false;
  dialogFileName_ = path;
  // The circuit takes the new name only once it is written there.
  if (!writeTo(path)) return false;
  CircuitFileName = path;
  setCaption();
  recentFiles->AddRecentFile(path);
  return true;
}

void FrmMain::mnuFilePrint_Click() {
  if (Step != 3) return;
  results_->showReport(*this);
}

void FrmMain::mnuFileExit_Click() { close(); }

void FrmMain::closeEvent(QCloseEvent* event) {
  // A save the user asked for that did not happen keeps the program open.
  if (NeedFileSave(Cct, CircuitFileName) && !AskSaveChanges()) {
    event->ignore();
    return;
  }
  SaveRegSettings();
  results_->closeAll();
  event->accept();
}

// ---- Settings ----------------------------------------------------------------

namespace {

QString stored(const QString& key) {
  auto* s = platform::services().settings;
  return s ? s->get(ProgramTitle(), kSection, key, QString()) : QString();
}

void store(const QString& key, const QString& value) {
  if (auto* s = platform::services().settings) s->set(ProgramTitle(), kSection, key, value);
}

// A stored whole number in its range, else the fallback.
int storedIndex(const QString& key, int low, int high, int fallback) {
  bool ok = false;
  const double v = platform::toDouble(stored(key), &ok);
  if (!ok) return fallback;
  const double r = std::nearbyint(v);
  return r >= low && r <= high ? static_cast<int>(r) : fallback;
}

float storedMeasure(const QString& key) {
  bool ok = false;
  const float v = platform::toSingle(stored(key), &ok);
  return ok ? v : std::numeric_limits<float>::quiet_NaN();
}

QString measureText(double twips) {
  QString t = platform::generalSingle(static_cast<float>(twips));
  return t.replace(QLatin1Char('.'), platform::decimalSeparator());
}

const char* const kForms[] = {"Form1", "Form2"};
const char* const kMeasures[] = {"Width", "Height", "Left", "Top"};

QString formKey(int form, int measure) {
  return QString::fromLatin1(kForms[form]) + QLatin1Char(' ') + QString::fromLatin1(kMeasures[measure]);
}

}  // namespace

FrmMain::KeptOptions FrmMain::storedOptions() const {
  if (stored(QStringLiteral("SigFigs")).isEmpty()) return {3, 3, 1};
  // Values outside their ranges fall back to their defaults.
  return {storedIndex(QStringLiteral("SigFigs"), 3, 8, 3), storedIndex(QStringLiteral("FontIndex"), 1, 4, 3),
          storedIndex(QStringLiteral("AutoNameIndex"), 1, 3, 1)};
}

void FrmMain::LoadRegSettings() {
  if (stored(QStringLiteral("SigFigs")).isEmpty()) {
    SetDefaultFormSizes();
    ShowInstructions = true;
    return;
  }
  if (FormSizeOKRegistry()) {
    float v[2][4];
    for (int f = 0; f < 2; ++f)
      for (int m = 0; m < 4; ++m) v[f][m] = storedMeasure(formKey(f, m));
    const QRect main = twipsToRect(v[0][2], v[0][3], v[0][0], v[0][1]);
    resize(main.size());
    move(main.topLeft());
    results_->setEquationWindowGeometry(twipsToRect(v[1][2], v[1][3], v[1][0], v[1][1]));
  } else {
    SetDefaultFormSizes();
  }
  ShowInstructions = stored(QStringLiteral("Instructions")) == QLatin1String("True");
}

namespace {

// The default geometry of both windows, in twips: width, height, left, top.
std::array<std::array<double, 4>, 2> defaultGeometry(double mainWidthRead) {
  std::array<std::array<double, 4>, 2> g{};
  g[0][0] = 10000;
  g[0][1] = 7000;
  g[0][2] = (screenTwipsWidth() - mainWidthRead) * 0.5;
  g[0][3] = screenTwipsHeight() * 0.2;
  g[1] = {g[0][0], g[0][1] * 0.6, g[0][2], g[0][3] + g[0][1]};
  return g;
}

}  // namespace

void FrmMain::SetDefaultFormSizes() {
  const auto g = defaultGeometry(10000);
  const QRect main = twipsToRect(float(g[0][2]), float(g[0][3]), float(g[0][0]), float(g[0][1]));
  resize(main.size());
  move(main.topLeft());
  results_->setEquationWindowGeometry(
      twipsToRect(float(g[1][2]), float(g[1][3]), float(g[1][0]), float(g[1][1])));
}

void FrmMain::SaveDefaultFormSize() {
  const auto g = defaultGeometry(10000);
  for (int f = 0; f < 2; ++f)
    for (int m = 0; m < 4; ++m) store(formKey(f, m), measureText(g[f][m]));
}

bool FrmMain::FormSizeOKRegistry() {
  if (stored(QStringLiteral("SigFigs")).isEmpty()) return false;
  for (int f = 0; f < 2; ++f) {
    const float w = storedMeasure(formKey(f, 0)), h = storedMeasure(formKey(f, 1));
    const float l = storedMeasure(formKey(f, 2)), t = storedMeasure(formKey(f, 3));
    if (!plausible(l, t, w, h)) return false;
  }
  return true;
}

namespace {

std::array<float, 4> twipsOf(const QRect& r) {
  auto t = [](int px) { return static_cast<float>(platform::pixelsToTwips(px)); };
  return {t(r.width()), t(r.height()), t(r.left()), t(r.top())};
}

}  // namespace

bool FrmMain::FormSizeOKRunning() {
  if (isMinimized() || results_->equationWindowMinimized()) return false;
  const auto m = twipsOf(QRect(pos(), size()));
  const auto e = twipsOf(results_->equationWindowGeometry());
  return plausible(m[2], m[3], m[0], m[1]) && plausible(e[2], e[3], e[0], e[1]);
}

void FrmMain::SaveRegSettings() {
  store(QStringLiteral("SigFigs"), QString::number(SigFigs));
  store(QStringLiteral("FontIndex"), QString::number(FontIndex));
  store(QStringLiteral("AutoNameIndex"), QString::number(AutoNameIndex));
  store(QStringLiteral("Instructions"), ShowInstructions ? QStringLiteral("True") : QStringLiteral("False"));
  if (!FormSizeOKRunning()) {
    SaveDefaultFormSize();
    return;
  }
  const std::array<float, 4> g[2] = {twipsOf(QRect(pos(), size())), twipsOf(results_->equationWindowGeometry())};
  for (int f = 0; f < 2; ++f)
    for (int m = 0; m < 4; ++m) store(formKey(f, m), measureText(g[f][m]));
}

}  // namespace nodal
