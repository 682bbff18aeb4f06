/*
 * Starts a run by setting the globals, opening the host session and rolling the projection
 * forward, and ends it by closing what was opened. An exception during the start leads straight
 * into the same shutdown.
 */
#include "core/Run.h"

#include <exception>

#include "core/HostSession.h"
#include "core/RollForward.h"
#include "core/WaitCursor.h"

namespace parvenzo {
namespace {

bool LoadProjection(State& state, const QString& address) {
  const WaitCursor hourglass(state.Desk.System);
  state.Desk.System.Yield();
  InitGlobals(state);
  if (!address.contains(HostMarker)) {
    state.InfoMessage = OutsideHostMessage;
    return false;
  }
  state.StartedFromHost = true;
  if (!OpenHostSession(state)) return false;

  state.Desk.System.Yield();
  RollProjectionForward(state.Data, state.Weeks());
  // A failed projection is only reported; the wizard still starts with the data that was loaded.
  if (const Status appended = AppendProjectedReceipts(state); !appended) {
    state.Desk.Messages.Show(HostError(appended.Error().Reason));
  }
  return true;
}

}  // namespace

bool StartUp(State& state, const QString& address) {
  QString reason;
  try {
    return LoadProjection(state, address);
  } catch (const std::exception& exception) {
    reason = exception.what();
  } catch (...) {
    reason = "The reason is not known.";
  }
  // If this were still set, `SaveAndShutDown` would return at once and leave everything open.
  state.InternalNavigation = false;
  SaveAndShutDown(state);
  state.InfoMessage = "Parvenzo could not be started.\r\r" + reason;
  return false;
}

void SaveAndShutDown(State& state) {
  // Clears the flag as it reads it, so one page change skips just one shutdown.
  if (std::exchange(state.InternalNavigation, false)) return;

  state.Desk.Help.CloseAll();
  state.Comm.CloseHostSession();
  const Status saved =
      state.File.ProjectFileOpen() ? state.File.SaveAndClose(state.Data) : Status();
  state.Pdf.EndPDFDriver();
  if (!saved) {
    state.Saved = saved;
    state.Desk.Messages.Show({.Text = saved.Error().Reason, .Icon = MessageIcon::Exclamation});
  }
}

}  // namespace parvenzo
