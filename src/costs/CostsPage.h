#pragma once
// The project window's costs page: the references with their luminaire, lamp and cost
// figures under three column bands, and below a splitter the project's four totals.

#include <QWidget>

class QTreeWidget;

namespace lumivar {

class ProjectDocument;

class TCustosPage : public QWidget {
    Q_OBJECT

public:
    explicit TCustosPage(QWidget* parent = nullptr);

    // Refills both lists from the document; with no luminaire placed they keep what
    // they showed.
    void UpdateCosts(const ProjectDocument& doc);

    QTreeWidget* References() const { return m_refs; } // dxtlCustosLum
    QTreeWidget* Totals() const { return m_totals; } // dxtlCustosRes

    // The column bands over the references list: caption, first and last column.
    struct Band {
        const char* Caption;
        int First;
        int Last;
    };
    static constexpr Band Bands[3] = {{QT_TRANSLATE_NOOP("lumivar::TCustosPage", "Luminária"), 0, 3},
                                      {QT_TRANSLATE_NOOP("lumivar::TCustosPage", "Lâmpada"), 4, 9},
                                      {QT_TRANSLATE_NOOP("lumivar::TCustosPage", "Custos"), 10, 13}};

private:
    QTreeWidget* m_refs = nullptr;
    QTreeWidget* m_totals = nullptr;
};

} // namespace lumivar
