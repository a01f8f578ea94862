/*
 * Starts Xvfb as a child process, learns its display number through a pipe and points this
 * process's environment at it. Pixels are read from the framebuffer file that the server keeps in
 * the temporary folder.
 */
#include "support/virtual_display.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace dollvane::tests {

VirtualDisplay::VirtualDisplay() {
  int ready[2];
  if (pipe(ready) != 0) throw std::runtime_error("cannot make a pipe");
  const std::string descriptor = std::to_string(ready[1]);
  const std::string shape = std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24";
  server_ = fork();
  if (server_ < 0) throw std::runtime_error("cannot fork");
  if (server_ == 0) {
    // The kernel ends the server if the test dies without running the destructor.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    execlp("Xvfb", "Xvfb", "-displayfd", descriptor.c_str(), "-screen", "0", shape.c_str(), "-fbdir",
           folder_.path().c_str(), "-nolisten", "tcp", "-noreset", nullptr);
    _exit(127);
  }
  // While this end stayed open here, a server that failed to start would leave the read below
  // waiting for ever instead of at end of file.
  close(ready[1]);

  // The server picks a free display and writes its number once it takes clients.
  std::string display = ":";
  for (char digit = 0; read(ready[0], &digit, 1) == 1 && digit != '\n';) display += digit;
  close(ready[0]);
  if (display == ":") throw std::runtime_error("Xvfb did not start");
  setenv("DISPLAY", display.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
}

VirtualDisplay::~VirtualDisplay() {
  kill(server_, SIGTERM);
  waitpid(server_, nullptr, 0);
}

void VirtualDisplay::xdotool(const std::string& arguments) const {
  if (std::system(("xdotool " + arguments).c_str()) != 0) throw std::runtime_error("xdotool failed: " + arguments);
}

std::uint32_t VirtualDisplay::pixel(int x, int y) const {
  // The pixels are the end of the server's file.
  std::ifstream screen(folder_.path() + "/Xvfb_screen0", std::ios::binary);
  std::uint32_t colour = 0;
  // Counting from the end avoids the header's length: (1279, 799) lies 4 bytes before the end, (0,
  // 0) 4096000.
  screen.seekg(-4 * ((kHeight - y) * kWidth - x), std::ios::end).read(reinterpret_cast<char*>(&colour), sizeof colour);
  return colour & 0xFFFFFF;
}

}  // namespace dollvane::tests
