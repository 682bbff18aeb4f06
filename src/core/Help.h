#pragma once

#include "core/State.h"

namespace parvenzo {

/// The host's address of a help topic, which is named without its extension.
QString HelpAddress(const QString& topic);

/// `topic` is a host help address, or the path of a topic inside the help file.
void ShowHelp(State& state, const QString& topic);
void ShowHelp(State& state, int contextId);

/// Shows context help, and hands it to the current page as its owner.
void ShowHelpContext(State& state, int contextId);

/// Opens a finished document with its program, or tells the user which program is missing.
void OpenDocumentFile(const Desktop& desktop, const QString& path);

}  // namespace parvenzo
