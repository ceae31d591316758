// Start-up timer for window programs: runs a program and reports how long
// after the exec its top-level window with the given title was mapped, when
// it received the keyboard focus (the activation, at which the program
// fills in its results), and when it then answered two ping round trips
// through its event loop (by then the activation's work is done), followed
// by the child's peak resident memory and processor time. The program is
// then terminated.
//
//   wait_mapped TITLE PROGRAM [ARGUMENTS...]
//   prints: mapped_ms focused_ms ready_ms peak_rss_kb cpu_ms
//   (cpu_ms: the child's user and system time up to its end, which other
//   load on the machine disturbs far less than the wall-clock times)
//   (WAIT_MAPPED_TRACE=1 also lists every X event received, to stderr)
//
// The times come from the X events themselves rather than from polling
// (xdotool or xwininfo in a loop would add their own start-up and polling
// interval to every sample), and no hook inside the measured program is
// needed, so the real binary is measured as users run it.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The window's title: _NET_WM_NAME (UTF-8) if set, else WM_NAME.
std::string titleOf(Display* display, Window window) {
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long rest = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format,
                           &count, &rest, &data) == Success &&
        data != nullptr && type == utf8) {
        title.assign(reinterpret_cast<const char*>(data), count);
    }
    if (data != nullptr) XFree(data);
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(display, window, &name) && name != nullptr) {
            title = name;
            XFree(name);
        }
    }
    return title;
}

// Waits for the next event until the deadline; false on timeout.
bool nextEvent(Display* display, XEvent& event, double deadlineMs) {
    while (XPending(display) == 0) {
        const double left = deadlineMs - nowMs();
        if (left <= 0) return false;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left) + 1);
    }
    XNextEvent(display, &event);
    return true;
}

void sendPing(Display* display, Window window, long serial) {
    XEvent ping{};
    ping.xclient.type = ClientMessage;
    ping.xclient.window = window;
    ping.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    ping.xclient.format = 32;
    ping.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "_NET_WM_PING", False));
    ping.xclient.data.l[1] = serial;  // stands in for the timestamp; echoed back
    ping.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(display, window, False, NoEventMask, &ping);
    XFlush(display);
}

[[noreturn]] void fail(pid_t child, const char* what) {
    std::fprintf(stderr, "wait_mapped: %s\n", what);
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    std::exit(1);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: wait_mapped TITLE PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const std::string wanted = argv[1];
    // A busy X server may refuse a connection for a moment: retry for 2 s.
    Display* display = nullptr;
    for (int attempt = 0; attempt < 100 && display == nullptr; ++attempt) {
        display = XOpenDisplay(nullptr);
        if (display == nullptr) {
            if (std::getenv("WAIT_MAPPED_TRACE") != nullptr) std::perror("XOpenDisplay");
            usleep(20000);
        }
    }
    if (display == nullptr) fail(0, "cannot open the display");
    const Window root = DefaultRootWindow(display);
    // Creation and mapping of top-levels; the ping answers, which a Qt
    // program sends to the root window for structure listeners.
    XSelectInput(display, root, SubstructureNotifyMask | StructureNotifyMask);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    XSync(display, False);

    const double start = nowMs();
    const pid_t child = fork();
    if (child < 0) fail(0, "fork failed");
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[2], argv + 2);
        std::perror("wait_mapped: exec");
        _exit(127);
    }

    const bool trace = std::getenv("WAIT_MAPPED_TRACE") != nullptr;
    const double deadline = start + 20000;
    Window target = None;
    double mapped = -1;
    double focused = -1;
    double ready = -1;
    int pongs = 0;
    XEvent event;
    while (ready < 0) {
        if (!nextEvent(display, event, deadline)) fail(child, "timed out waiting for the window");
        const double at = nowMs();
        if (trace) std::fprintf(stderr, "%8.2f event %d window %lx\n", at - start, event.type, event.xany.window);
        switch (event.type) {
        case CreateNotify:
            // Watch every new top-level for focus before it can be mapped.
            XSelectInput(display, event.xcreatewindow.window, FocusChangeMask);
            break;
        case MapNotify:
            if (target == None && event.xmap.event == root &&
                titleOf(display, event.xmap.window) == wanted) {
                target = event.xmap.window;
                mapped = at;
                // Had the focus come before our interest in it was
                // registered, count it from now (an upper bound).
                Window focus = None;
                int revert = 0;
                XGetInputFocus(display, &focus, &revert);
                if (focus == target) {
                    focused = nowMs();
                    sendPing(display, target, 1);
                }
            }
            break;
        case FocusIn:
            if (target != None && event.xfocus.window == target && focused < 0 &&
                event.xfocus.mode == NotifyNormal) {
                focused = at;
                sendPing(display, target, 1);
            }
            break;
        case ClientMessage:
            if (target != None && event.xclient.message_type == protocols &&
                static_cast<Atom>(event.xclient.data.l[0]) == ping &&
                static_cast<Window>(event.xclient.data.l[2]) == target) {
                // The first answer may overtake the activation queued in the
                // same pass of the event loop; the second cannot.
                if (++pongs == 1) {
                    sendPing(display, target, 2);
                } else {
                    ready = at;
                }
            }
            break;
        default:
            break;
        }
    }

    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) < 0) fail(0, "wait4 failed");
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    std::printf("%.2f %.2f %.2f %ld %.1f\n", mapped - start, focused - start, ready - start,
                usage.ru_maxrss, ms(usage.ru_utime) + ms(usage.ru_stime));
    XCloseDisplay(display);
    return 0;
}
