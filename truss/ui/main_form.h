#pragma once
// The main window of the truss solver: the instructions, the three step
// panels, the drawing area with the truss, its labels and the editor, the
// value panels, the menus and the status bar. The truss, its equations,
// texts and file live in truss_core; this class shows them and routes events.
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLineF>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <vector>

#include "platform/kept_picture_label.h"
#include "platform/services.h"
#include "truss/core/truss_session.h"
#include "truss/core/value_entry.h"
#include "truss/core/world_window.h"

class QAction;
class QFrame;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace platform {
class ButtonKeys;
class PictureBox;
class StatusBar;
}  // namespace platform
namespace shared {
class RecentFileMenu;
}

namespace truss {

class NameLayer;
class PrintReport;
class ReportWindow;
class RodLayer;

// A label that reports a left click; one that fills its background keeps
// the picture of its last paint.
class ClickLabel : public platform::KeptPictureLabel {
  Q_OBJECT
 public:
  using platform::KeptPictureLabel::KeptPictureLabel;
  // A name shown by the layer over the drawing area: within the drawing it
  // paints nothing itself; on its own it paints its background and text.
  void setShownBy(NameLayer* layer);
  NameLayer* shownBy() const { return layer_; }
  // What it paints on its own, kept while it looks the same.
  const QImage& picture(qreal ratio);
  // Paints it on its own through a painter of the layer, at a point of it.
  void paintOn(QPainter& painter, QPoint at);
 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // What the picture was painted with.
  struct Looks {
    QString text;
    QSize size;
    qreal ratio = 0;
    int alignment = 0;
    QFont font;
    qint64 palette = 0;
    const QStyle* style = nullptr;
    bool enabled = true;
    int direction = 0;
    QRect contents;
    int margin = 0, indent = 0, frame = 0;
    bool wordWrap = false;
    bool operator==(const Looks& o) const;
  };
  NameLayer* layer_ = nullptr;
  bool paintingPicture_ = false;
  QImage picture_;
  Looks pictureLooks_;
};

// A support picture on the drawing area. Disabled, it lets the mouse
// through to the drawing area.
class SupportImage : public QLabel {
  Q_OBJECT
 public:
  explicit SupportImage(QWidget* parent);
  void setPictureType(int type);
  void setAccepting(bool on);
 signals:
  void pressed(QPoint pos);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};

// The design positions of the value panels, relative to the window's client area.
inline constexpr QPoint kMemberPanelPos{312, 208};
inline constexpr QPoint kForcePanelPos{312, 344};

class MainForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainForm(QWidget* parent = nullptr);
  ~MainForm() override;

  TrussSession session;
  TrussModel& model() { return session.model; }
  GraphWindow graph;  // the world window of the drawing area
  float GrabX = 0, GrabY = 0;
  int MoveMode = 0;

  // Menus.
  QMenu* mnuFile;
  QAction* mnuFileNew;
  QAction* mnuFileOpen;
  QAction* mnuFileSave;
  QAction* mnuFileSaveAs;
  QAction* mnuFilePrint;
  QAction* mnuFileExit;
  QMenu* mnuSettingsMenu;
  QAction* mnuSettings;
  QMenu* mnuHelp;
  QAction* mnuHelpProgram;
  QAction* mnuHelpTrusses;
  QAction* mnuHelpMath;
  QAction* mnuHelpAbout;
  shared::RecentFileMenu* recentFiles;

  // The client area and what lies on it.
  QWidget* client;
  platform::PictureBox* picDraw;
  RodLayer* rods;
  NameLayer* names;
  QWidget* picToolBox;
  QWidget* picStep2;
  QWidget* picStep3;
  std::array<ClickLabel*, 9> imgTool{};  // 1..8
  QPushButton* cmdNext1;
  QPushButton* cmdPrev2;
  std::array<QPushButton*, 3> cmdAutoName{};  // 1 AutoName, 2 Clear Names
  QPushButton* cmdNext2;
  QPushButton* cmdPrev3;
  QPushButton* cmdReportCounting;
  QPushButton* cmdReportSystemEqs;
  QPushButton* cmdReportRREF;
  QPushButton* cmdReportSolutions;
  QLabel* Label9;
  QLabel* Label10;
  QLabel* Label11;
  QFrame* frInstruct1;
  QPushButton* cmdOKInstruct1;
  platform::StatusBar* StatusBar1;
  QWidget* MoveHandleB;
  QWidget* MoveHandleS;

  // The value panels (1 member, 2 force) and the joint equation panel (3).
  std::array<QFrame*, 4> frNewCoords{};
  std::array<QRadioButton*, 3> optAbsolute{};
  std::array<QRadioButton*, 3> optRectangular{};
  std::array<QRadioButton*, 3> optPolar{};
  std::array<QLabel*, 3> lblNewCoords1{};
  std::array<QLabel*, 3> lblNewCoords2{};
  std::array<QLineEdit*, 3> txtNewCoords1{};
  std::array<QLineEdit*, 3> txtNewCoords2{};
  std::array<QPushButton*, 3> cmdNewCoordsOK{};
  std::array<QPushButton*, 3> cmdNewCoordsCancel{};
  QLabel* frNewCoords3Caption;
  QLineEdit* txtXEqn;
  QLineEdit* txtYEqn;
  QPushButton* cmdOKJointReport;
  platform::ButtonKeys* buttonKeys;

  // Objects on the drawing area, by slot (element 0 unused).
  std::vector<SupportImage*> Support{nullptr};
  std::vector<QLineF> Rod{QLineF()};
  std::vector<ClickLabel*> lblRodJoint{nullptr};
  std::vector<QLineF> ArLin{QLineF()};
  // The member being drawn, from the press to the release.
  bool drawingMember = false;
  QLineF newRod;
  QPointF newRodStart_;  // its first end, in world units

  ReportWindow* reportWindow();  // created on first use
  QPointer<ReportWindow> Report;
  QPointer<PrintReport> printReport;  // the open printable report

  // Editor.
  void OKLocation(int SelfObject, float X, float Y, float& NewX, float& NewY, float& WX, float& WY) const;
  void IdentifyObject(float X, float Y);
  void imgTool_Click(int Index);
  void imgTool_MouseMove(int Index);
  void picDraw_MouseDown(int Button, int Shift, float X, float Y);
  void picDraw_MouseMove(int Button, int Shift, float X, float Y);
  void picDraw_MouseUp(int Button, int Shift, float X, float Y);
  void Support_MouseDown(int Index, QPoint pos);
  void ReOrientSupport(int Index);
  void picDraw_DragDrop(QWidget* Source, QPoint pos);
  bool selectionShown() const;

  // Picture.
  void RedrawTruss();
  void DoLabelPlace(int ObjType, int Index);
  void EnableSupports(bool Enabled);
  void CheckJoints();
  void syncLabels();  // label widgets for every label of the model, shown per step

  // Value panels.
  PanelForm panelForm(int Index) const;
  void Update_frNewCoords(int Index);
  void cmdNewCoordsOK_Click(int Index);
  void cmdNewCoordsCancel_Click(int Index);
  void showValuePanel(int Index);
  // A panel left beyond a client area that has since shrunk comes back into it.
  void keepInClient(QWidget* panel);
  void hideValuePanels(bool jointPanelToo);
  void frNewCoords_DragDrop(QWidget* Source, QWidget* target, QPoint pos);

  // Steps and naming.
  void cmdNext1_Click();
  void cmdPrev2_Click();
  void cmdNext2_Click();
  void cmdPrev3_Click();
  void cmdAutoName_Click(int Index);
  void lblRodJoint_Click(int Index);
  void cmdOKJointReport_Click();

  // Menus.
  void cmdOKInstruct1_Click();
  void mnuFile_Click();
  void mnuFileNew_Click();
  void mnuFileOpen_Click();
  void mnuRecentFile_Click(int Index);
  bool mnuFileSave_Click();
  bool mnuFileSaveAs_Click();
  void mnuFilePrint_Click();
  void mnuFileExit_Click();
  void mnuSettings_Click();
  void mnuHelpAbout_Click();

  void Form_Resize();
  // OK of the settings dialog: the new settings, drawn.
  void applySettings(const TrussSettings& s);
  QString statusText(int panel) const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildMenus();
  void buildStepPanels();
  void buildInstructions();
  void buildValuePanels();
  void buildJointPanel();
  void setStatus(int panel, const QString& text);
  void raiseTool(int Index, bool pressed);
  void showHandles(const QPointF& big, const QPointF& small);
  void centreHandle(QWidget* handle, const QPointF& p);
  void hideHandles();
  void placeRod(int slot);
  SupportImage* loadSupport(int slot);
  void hideStepLabels();
  void showStepLabels();
  bool AskSaveChanges();
  void ResetAll();
  // The controls of the drawing back to those of an empty truss in step 1.
  void resetWidgets();
  // The panel of the step in front; the others hide, so that no key reaches
  // their buttons.
  void frontStepPanel(QWidget* panel);
  // Centres each step's title between its left controls and its right
  // button; measured first here, when the window is laid out.
  void placeTitles();
  void openFile(const QString& path);
  // Both file dialogs: truss files chosen, in the folder of the last file.
  platform::FileDialogRequest fileRequest() const;
  bool changed();
  void newForceRubberBand(float x, float y);

  // The force being drawn, from the press to the release.
  bool drawingForce_ = false;
  TrussForce newForce_;
  int LastTipTool_ = 0;
  // "Grid too dense" is told once until the settings change again.
  bool denseToldForThese_ = false;
  QString dialogFolder_;
  QString dialogFileName_;
  bool closing_ = false;
  bool titlesPlaced_ = false;
};

}  // namespace truss
