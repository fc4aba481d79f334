// A one-line edit with an optional button at its left and at its right end; F11 presses the
// left button and F12 the right one, as a click would.
#pragma once

#include <QLineEdit>

class QAction;

namespace korv::ui {

class ButtonedEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit ButtonedEdit(QWidget* parent = nullptr);

    QAction* leftButton() const { return m_left; }
    QAction* rightButton() const { return m_right; }
    void setLeftButtonVisible(bool on);
    void setRightButtonVisible(bool on);

signals:
    void leftButtonClicked();
    void rightButtonClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QAction* m_left;
    QAction* m_right;
};

} // namespace korv::ui
