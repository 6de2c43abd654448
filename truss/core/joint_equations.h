#pragma once
// The equilibrium equations of a truss: two per joint (x and y), one column per
// unknown force, reduced to reduced row echelon form by complete pivoting.
//
// Sign convention: a member force acts on a joint along the unit vector from
// the member's other end towards that joint, so a positive member force is
// compression. A reaction acts along its column coefficient (+1 or -1). Applied
// forces go to the right-hand side with their sign reversed.
#include <QString>
#include <vector>

#include "truss/core/truss_model.h"

namespace truss {

// A dense matrix indexed from 1, rows by columns, as the equations are numbered.
template <typename T>
class Matrix {
 public:
  Matrix() = default;
  Matrix(int rows, int cols)
      : rows_(rows), cols_(cols), data_(static_cast<size_t>(rows) * static_cast<size_t>(cols), T(0)) {}
  int rows() const { return rows_; }
  int cols() const { return cols_; }
  T& operator()(int r, int c) { return data_[index(r, c)]; }
  T operator()(int r, int c) const { return data_[index(r, c)]; }

 private:
  // In size_t: a truss read from a file may hold tens of thousands of objects.
  size_t index(int r, int c) const {
    return static_cast<size_t>(r - 1) * static_cast<size_t>(cols_) + static_cast<size_t>(c - 1);
  }
  int rows_ = 0;
  int cols_ = 0;
  std::vector<T> data_;
};

struct TrussEquations {
  int nReactions = 0;
  int nMemberForces = 0;
  std::vector<int> UnknownLabel;  // 1..NU (element 0 unused)
  std::vector<QString> UnknownName;  // 1..NU (element 0 unused)
  Matrix<double> A;        // 2 nJoints x (NU + 1), reduced in place
  Matrix<float> AsBuilt;   // the system as built
  std::vector<int> Perm;   // 1..NU: column k of A holds unknown Perm[k]
  // 1..nJoints: the label of the joint whose equations are rows 2j-1 and 2j.
  // A later rebuild of the joint list may reorder the joints; the rows stay.
  std::vector<int> JointLabel;
  int NU() const { return nReactions + nMemberForces; }
  int nRows() const { return A.rows(); }
};

// Lists the unknowns: the reactions (in support order, a clamp's two in turn)
// sorted by name, then the member forces sorted by name.
void CountUnknowns(const TrussModel& model, TrussEquations& eq);
// Stable sort of entries first..last by name, comparing character codes.
void SortUnknowns(TrussEquations& eq, int first, int last);
// The column of the unknown named by a label, 0 when none.
int Column(const TrussEquations& eq, int labelNum);
// Direction of member slot i seen from its end rodEnd: the unit vector from
// the other end towards that end.
float Sine(const TrussModel& model, int i, int rodEnd);
float Cosine(const TrussModel& model, int i, int rodEnd);
// Builds A and AsBuilt over the joints in their current order.
void LoadArrays(const TrussModel& model, TrussEquations& eq);
// Reduces A (nRows x nUnknowns + 1) and sets Perm.
void ReduceTrussMatrix(TrussEquations& eq, int nRows, int nUnknowns);
inline constexpr double kPivotThreshold = 1e-10;

// What entering the report step computes: unknowns, joints in name order, and
// the built and reduced system when there is any unknown.
void SolveTruss(TrussModel& model, TrussEquations& eq);

// One member term of a joint equation. Row 1 is the x equation, any other the
// y equation. On exit text is the term (or "0" for no term) and sign tells the
// side: 1 left, 2 right.
void TrigTermText(float dx, float dy, int row, QString& text, int& sign);

struct JointEquationTexts {
  QString x;
  QString y;
};
// The x and y equations of joint j: forces in the positive direction on the
// left, the magnitudes of those in the negative direction on the right.
JointEquationTexts ReportOnJoint(const TrussModel& model, int j);
// "Equations for joint " and the joint's name.
QString JointReportCaption(const TrussModel& model, int j);

// Value to sigFigs significant figures: "0" below 1e-8, plain notation for
// 1e-5 < |value| < 1e5, else "0.000E+0" form.
QString SigFigText(double value, int sigFigs);

}  // namespace truss
