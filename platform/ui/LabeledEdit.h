// A one-line edit with its own label above it; the label follows the edit when it moves, is
// shown or hidden, and belongs to the same parent.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace korv::ui {

class LabeledEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit LabeledEdit(QWidget* parent = nullptr);
    ~LabeledEdit() override;

    QLabel* label() const { return m_label; }
    QString labelText() const;
    void setLabelText(const QString& text);
    // Pixels between the label's bottom and the edit's top.
    static constexpr int LabelSpacing = 3;

protected:
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void placeLabel();
    QPointer<QLabel> m_label;
};

} // namespace korv::ui
