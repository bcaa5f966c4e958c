#pragma once

#include <QWidget>

#include <vector>

namespace zq {

/// A row that gives every child the size of the largest, so that buttons match in every language.
class EqualWidthHStack : public QWidget {
public:
    explicit EqualWidthHStack(const std::vector<QWidget*>& children, double spacing = 9.5);

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;

private:
    QSize largestSize() const;

    std::vector<QWidget*> children_;
    double spacing_;
};

/// The same at the spacing that buttons prefer.
class StSpEqualWidthHStack : public EqualWidthHStack {
public:
    explicit StSpEqualWidthHStack(const std::vector<QWidget*>& children) : EqualWidthHStack(children, 8) {}
};

} // namespace zq
