#include "memo/Reabout.h"

#include "app/AboutBox.h"
#include "app/AboutFacts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumivar {

TREAboutBox::TREAboutBox(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TREAboutBox"));
    setWindowTitle(tr("Acerca..."));
    auto* layout = new QVBoxLayout(this);
    auto* name = new QLabel(QStringLiteral("Dide Zovize di Vozav"), this);
    QFont big = name->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.4);
    name->setFont(big);
    layout->addWidget(name);
    layout->addWidget(new QLabel(tr("Versão 1.1"), this));

    // The figures come from the system's own account of its memory; where it gives
    // none the lines say so instead of showing a made-up number.
    auto* memory = new QFormLayout;
    const std::optional<MemoryStatus> status = CurrentMemoryStatus();
    auto* physical = new QLabel(status ? MemoryKilobytesText(status->TotalPhysicalBytes) : tr("desconhecida"), this);
    physical->setObjectName(QStringLiteral("PhysMem"));
    auto* load = new QLabel(status ? QString::asprintf("%d %%", status->LoadPercent) : tr("desconhecida"), this);
    load->setObjectName(QStringLiteral("FreeRes"));
    memory->addRow(tr("Memória física disponível:"), physical);
    memory->addRow(tr("Memória em uso:"), load);
    layout->addLayout(memory);

    auto* notice = new QLabel(QString::fromStdString(AboutLine()), this);
    notice->setWordWrap(true);
    layout->addWidget(notice);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

} // namespace lumivar
