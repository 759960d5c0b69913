#pragma once

namespace plataforma {

// From here on SIGTERM and SIGINT end the event loop, modal loops included, so that the
// program takes its ordinary end (the player's thread ended, the exit handlers run) and
// ends with status 0, as a session's logout or a Ctrl+C asks; the settings are not written,
// as no quit was confirmed. Called once, after the application object is made.
void encerraAoSinalDeFim();

} // namespace plataforma
