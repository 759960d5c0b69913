#pragma once

#include "editor/janelas/UCadastro.h"
#include "editor/janelas/UConfigurador.h"
#include "editor/janelas/UImporta.h"
#include "editor/janelas/UImportaArqs.h"
#include "editor/janelas/uErroImporta.h"
#include "editor/janelas/utipoed.h"

namespace deckwright {

// Every window of the editor, created once in the program's order: the editor window,
// then the New set, properties, Import files, Open set and Import errors dialogs.
class JanelasEditor {
public:
    JanelasEditor(Globais& globais, plataforma::Mensageiro& mensageiro, Escolhas& escolhas,
                  plataforma::TocadorSom& tocador);

    TfrmConfigurador frmConfigurador;
    TfrmCadastro frmCadastro;
    TfPropriedades fPropriedades;
    TfrmImportaArqs frmImportaArqs;
    TfrmImporta frmImporta;
    TfrmErroImporta frmErroImporta;
};

} // namespace deckwright
