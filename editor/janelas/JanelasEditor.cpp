/*
 * Builds the editor window and its five dialogs, then gives the window their addresses.
 */
#include "editor/janelas/JanelasEditor.h"

namespace deckwright {

JanelasEditor::JanelasEditor(Globais& globais, plataforma::Mensageiro& mensageiro,
                             Escolhas& escolhas, plataforma::TocadorSom& tocador)
    : frmConfigurador(globais, mensageiro, escolhas, tocador),
      frmCadastro(globais, mensageiro, &frmConfigurador),
      fPropriedades(globais, mensageiro, &frmConfigurador),
      frmImportaArqs(globais.DirEd, mensageiro, escolhas, &frmConfigurador),
      frmImporta(globais, mensageiro, &frmConfigurador), frmErroImporta(&frmConfigurador) {
    // Members are built in declaration order, so frmConfigurador already exists as the dialogs'
    // parent. The dialog pointers must be set before any menu command opens one.
    frmConfigurador.defineDialogos(
        {&frmCadastro, &fPropriedades, &frmImportaArqs, &frmImporta, &frmErroImporta});
}

} // namespace deckwright
