#pragma once
// The printed memo: the editor's rich text flowing across as many pages as it needs,
// each inside the project's page frame under the title "Memória Descritiva".

#include "reports/PrintPreview.h"

class QTextDocument;

namespace lumivar {

class TPrnRichEdit : public TPrintPreview {
public:
    static constexpr int Kind = 22;
    void ComposeReport() override { ComposeWithCallback(Kind); }
};

// The composer's callback: draws `memo` from the cursor on, starting new pages (with
// their frame) while text remains. Lines are never cut between pages.
void DrawMemo(TPrintPreview& composer, const QTextDocument& memo);

} // namespace lumivar
