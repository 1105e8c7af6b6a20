#pragma once
// The memo editor's about box.

#include <QDialog>

namespace lumivar {

class TREAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TREAboutBox(QWidget* parent = nullptr);
};

} // namespace lumivar
