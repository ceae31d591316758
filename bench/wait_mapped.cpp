// Start-up timer for window programs: runs a program and reports how long
// after the exec its top-level window with the given title was mapped, when
// it received the keyboard focus (the activation, at which the program
// fills in its results), when its first picture reached the window, and
// when it was ready: the activation handled and its results on the screen.
// Then the child's peak resident memory and processor time. The program is
// terminated once ready.
//
//   wait_mapped [--give-focus] TITLE PROGRAM [ARGUMENTS...]
//   prints: mapped_ms focused_ms painted_ms ready_ms peak_rss_kb cpu_ms
//   (cpu_ms: the child's user and system time up to its end, which other
//   load on the machine disturbs far less than the wall-clock times)
//   (WAIT_MAPPED_TRACE=1 also lists every X event received, to stderr)
//
// --give-focus is for programs that leave the focus to a window manager
// (there is none on the benchmark's X server): once their window is mapped,
// wait_mapped sets the focus to it as a window manager would, and the
// FocusIn that follows counts as "focused".
//
// The times come from the X events themselves rather than from polling
// (xdotool or xwininfo in a loop would add their own start-up and polling
// interval to every sample), and no hook inside the measured program is
// needed, so the real binary is measured as users run it. The DAMAGE
// extension reports every drawing into the window:
//
// - "painted" is the first drawing (a toolkit puts its first frame there at
//   once);
// - "ready": once the window is focused and painted, wait_mapped sends it a
//   ping and a one-pixel Expose right behind it. The program reads them
//   after the FocusIn (the server keeps the order of one client's events).
//   A toolkit that queues the activation, as Qt 6 does, handles the Expose
//   after the activation, and its answer, putting the pixel from its back
//   buffer on the screen, comes with anything the activation left to be
//   drawn. The ping is answered as soon as it is read, so all drawing the
//   program did before that reaches the server, and our queue, before the
//   ping's answer: the first drawing after the answer that covers the
//   pixel is the Expose's answer. (The ping alone would not do: Qt answers
//   pings as it reads them, before the queued activation runs.)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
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
    if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format, &count,
                           &rest, &data) == Success &&
        data != nullptr && type == utf8)
        title.assign(reinterpret_cast<const char*>(data), count);
    if (data != nullptr)
        XFree(data);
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
        if (left <= 0)
            return false;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left) + 1);
    }
    XNextEvent(display, &event);
    return true;
}

// A ping, and the one-pixel Expose at the window's origin right behind it.
void sendProbe(Display* display, Window window) {
    XEvent ping{};
    ping.xclient.type = ClientMessage;
    ping.xclient.window = window;
    ping.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    ping.xclient.format = 32;
    ping.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "_NET_WM_PING", False));
    ping.xclient.data.l[1] = CurrentTime; // the answer echoes it
    ping.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(display, window, False, NoEventMask, &ping);
    XEvent expose{};
    expose.xexpose.type = Expose;
    expose.xexpose.window = window;
    expose.xexpose.width = 1;
    expose.xexpose.height = 1;
    XSendEvent(display, window, False, ExposureMask, &expose);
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

// A top-level may be gone before our requests about it arrive (toolkits
// create and destroy short-lived windows at start); such errors are ignored.
int ignoreError(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const bool giveFocus = argc > 1 && std::strcmp(argv[1], "--give-focus") == 0;
    if (giveFocus) {
        --argc;
        ++argv;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: wait_mapped [--give-focus] TITLE PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const std::string wanted = argv[1];
    // A busy X server may refuse a connection for a moment: retry for 2 s.
    Display* display = nullptr;
    for (int attempt = 0; attempt < 100 && display == nullptr; ++attempt) {
        display = XOpenDisplay(nullptr);
        if (display == nullptr) {
            if (std::getenv("WAIT_MAPPED_TRACE") != nullptr)
                std::perror("XOpenDisplay");
            usleep(20000);
        }
    }
    if (display == nullptr)
        fail(0, "cannot open the display");
    XSetErrorHandler(ignoreError);
    const Window root = DefaultRootWindow(display);
    // Creation and mapping of top-levels; the ping answers, which a Qt
    // program sends to the root window for structure listeners.
    XSelectInput(display, root, SubstructureNotifyMask | StructureNotifyMask);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError))
        fail(0, "the X server has no DAMAGE extension");
    XSync(display, False);

    const double start = nowMs();
    const pid_t child = fork();
    if (child < 0)
        fail(0, "fork failed");
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[2], argv + 2);
        std::perror("wait_mapped: exec");
        _exit(127);
    }

    const bool trace = std::getenv("WAIT_MAPPED_TRACE") != nullptr;
    const double deadline = start + 60000; // a start under valgrind takes seconds
    Window target = None;
    double mapped = -1;
    double focused = -1;
    double ready = -1;
    std::map<Window, double> firstPaint;
    bool probed = false;   // the ping and the Expose sent
    bool answered = false; // the ping answered
    const auto painted = [&] {
        const auto found = firstPaint.find(target);
        return found == firstPaint.end() ? -1.0 : found->second;
    };
    XEvent event;
    while (ready < 0) {
        if (!nextEvent(display, event, deadline))
            fail(child, "timed out waiting for the window");
        const double at = nowMs();
        if (trace)
            std::fprintf(stderr, "%8.2f event %d window %lx\n", at - start, event.type,
                         event.xany.window);
        switch (event.type) {
        case CreateNotify:
            // Watch every new top-level for focus and drawing before it can
            // be mapped.
            XSelectInput(display, event.xcreatewindow.window, FocusChangeMask);
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportRawRectangles);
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
                } else if (giveFocus) {
                    XSetInputFocus(display, target, RevertToParent, CurrentTime);
                    XFlush(display);
                }
            }
            break;
        case FocusIn:
            if (target != None && event.xfocus.window == target && focused < 0 &&
                event.xfocus.mode == NotifyNormal)
                focused = at;
            break;
        case ClientMessage:
            if (probed && event.xclient.message_type == protocols &&
                static_cast<Atom>(event.xclient.data.l[0]) == ping &&
                static_cast<Window>(event.xclient.data.l[2]) == target)
                answered = true;
            break;
        default:
            if (event.type == damageEvent + XDamageNotify) {
                const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                firstPaint.emplace(damage.drawable, at);
                if (trace)
                    std::fprintf(stderr, "         damage %d,%d %dx%d\n", damage.area.x,
                                 damage.area.y, damage.area.width, damage.area.height);
                const XRectangle& area = damage.area;
                if (answered && damage.drawable == target && area.x <= 0 && area.y <= 0 &&
                    area.x + area.width > 0 && area.y + area.height > 0)
                    ready = at;
            }
            break;
        }
        if (!probed && focused >= 0 && painted() >= 0) {
            sendProbe(display, target);
            probed = true;
        }
    }

    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) < 0)
        fail(0, "wait4 failed");
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    std::printf("%.2f %.2f %.2f %.2f %ld %.1f\n", mapped - start, focused - start,
                painted() - start, ready - start, usage.ru_maxrss,
                ms(usage.ru_utime) + ms(usage.ru_stime));
    XCloseDisplay(display);
    return 0;
}
