/*
 * Opens an X display, or starts a private Xvfb and reads its number, then asks that display about
 * other programs' windows. The calls that talk to X share one Connection. Finding a window walks
 * the window tree again and again until one matches. Redraw counts and ping answers arrive in the
 * same event queue, so redraws() and ping() both drain it through readEvents(), which sorts the
 * events into the shared counters. Input goes another way, through xdotool run as a separate
 * process on the same display.
 */
#include "window/support/Desktop.h"

#include <functional>
#include <map>
#include <span>
#include <stdexcept>

// Last, because of their macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

namespace testing_support {
namespace {

// The overload is chosen by pointer type: a display or an image takes its own function, and other
// Xlib memory converts to void* and goes to XFree. A unique_ptr does not call it for null.
struct Release {
    void operator()(Display* display) const { XCloseDisplay(display); }
    void operator()(XImage* image) const { XDestroyImage(image); }
    void operator()(void* data) const { XFree(data); }
};

template <class T>
using Handle = std::unique_ptr<T, Release>;

}  // namespace

struct Desktop::Connection {
    Handle<Display> handle;
    int damageEvent = 0;
    std::map<Window, int> redraws{};
    long pingsSent = 0;
    long lastPingAnswered = 0;

    Display* display() const { return handle.get(); }
    Window root() const { return DefaultRootWindow(display()); }
    Atom atom(const char* name) const { return XInternAtom(display(), name, False); }

    XWindowAttributes attributesOf(Window window) const {
        // A request about a window that has gone leaves these zeros: a size of 0 by 0, and a
        // map_state that is not IsViewable. findWindow() and ping() rely on that.
        XWindowAttributes attributes{};
        XGetWindowAttributes(display(), window, &attributes);
        return attributes;
    }

    long ownerOf(Window window) const {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long left = 0;
        unsigned char* bytes = nullptr;
        // Xlib hands out 32-bit properties as an array of long, even where long has 64 bits. A
        // missing property or one of another type leaves the count at 0, and so the owner at 0,
        // which is no started program's id.
        XGetWindowProperty(display(), window, atom("_NET_WM_PID"), 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &left, &bytes);
        const Handle<long> owner(reinterpret_cast<long*>(bytes));
        return count == 1 ? *owner : 0;
    }

    /// In whatever encoding it was set.
    std::string titleOf(Window window) const {
        XTextProperty title{};
        if (XGetWMName(display(), window, &title) == 0 || !title.value) return "";
        const Handle<unsigned char> bytes(title.value);
        return {reinterpret_cast<const char*>(title.value), title.nitems};
    }

    // Searches depth first and tests a window before its children. A window is viewable only if
    // its ancestors are mapped, so skipping a hidden one misses nothing visible below it.
    Window findWindow(Window parent, const std::function<bool(Window)>& wanted) const {
        Window ignored = None;
        Window* first = nullptr;
        unsigned count = 0;
        XQueryTree(display(), parent, &ignored, &ignored, &first, &count);
        const Handle<Window> children(first);
        for (const Window child : std::span(first, count)) {
            if (attributesOf(child).map_state != IsViewable) continue;
            if (const Window found = wanted(child) ? child : findWindow(child, wanted)) return found;
        }
        return None;
    }

    void readEvents() {
        // Waits until the server has handled what was sent, so that the events this caused are in
        // the queue before it is drained. False keeps them there.
        XSync(display(), False);
        for (XEvent event; XPending(display()) > 0;) {
            XNextEvent(display(), &event);
            // The extension's event numbers start at a base that the server assigns. A damage
            // event holds its drawable where xany has its window.
            if (event.type == damageEvent + XDamageNotify) ++redraws[event.xany.window];
            if (event.type == ClientMessage &&
                static_cast<Atom>(event.xclient.data.l[0]) == atom("_NET_WM_PING"))
                lastPingAnswered = event.xclient.data.l[1];
        }
    }
};

Desktop::Desktop(const char* name, CoreFonts fonts) : name_(name ? name : "") {
    if (name_.empty()) {
        // It picks a free number and prints it when ready, and ends by itself should this process die.
        std::vector<std::string> command{"Xvfb",         "-displayfd", "1",   "-screen",   "0",
                                         "1920x1080x24", "-nolisten",  "tcp", "-terminate"};
        if (fonts == CoreFonts::builtIn) command.insert(command.end(), {"-fp", "built-ins"});
        server_.emplace(std::move(command));
        // The newline shows that the number is complete; without it, "12" might be read as "1". An
        // early end also stops the wait, so that the server's own message can be thrown.
        waitFor("Xvfb", [this] { return server_->output().ends_with('\n') || server_->hasEnded(); });
        if (server_->hasEnded()) throw std::runtime_error("Xvfb did not start: " + server_->errors());
        // The number parsing stops at the newline: "7\n" gives ":7".
        name_ = ':' + std::to_string(std::stoi(server_->output()));
    }
    connection_ = std::make_unique<Connection>(Connection{Handle<Display>(XOpenDisplay(name_.c_str()))});
    Display* const display = connection_->display();
    // A null display must be caught before the query, which would use it. If this throws, the
    // destructor does not run, but the members go in reverse order and Process kills the server.
    if (int ignored = 0; !display || !XDamageQueryExtension(display, &connection_->damageEvent, &ignored))
        throw std::runtime_error("cannot watch the display " + name_);

    // A window may go at any moment; a question about it then simply fails.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    // Pings are answered to the root window.
    XSelectInput(display, connection_->root(), SubstructureNotifyMask);
}

Desktop::~Desktop() {
    // The connection closes while the server still runs, because Xlib ends the whole process when
    // it finds its server gone. A display opened by name has no server_ and is left running.
    connection_.reset();
    if (server_) server_->terminate();
}

Environment Desktop::environmentFor(const std::optional<std::string>& name) {
    // D-Bus and the graphics driver leak a few bytes, and the driver is unloaded before it can be named in a
    // suppression. The sanitizers' other checks stay on, and the tests without a window look for leaks.
    // Without a session bus, libdbus would fork to start one while the Java side starts its threads, and the
    // sanitizer's allocator can deadlock in such a child. A bus that is not there fails at once.
    return {{"DISPLAY", name},
            {"WAYLAND_DISPLAY", std::nullopt},
            {"SDL_VIDEODRIVER", std::nullopt},
            {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/session-bus"},
            {"LSAN_OPTIONS", "detect_leaks=0"}};
}

Desktop::WindowId Desktop::windowOf(Process& program) {
    Window window = None;
    waitFor("a window", [&] {
        // Throwing here leaves waitFor() at once, instead of waiting out its limit for a window
        // that can't come.
        if (program.hasEnded()) throw std::runtime_error("the program has ended:\n" + program.errors());
        window = connection_->findWindow(
            connection_->root(), [&](Window child) { return connection_->ownerOf(child) == program.id(); });
        return window != None;
    });
    return window;
}

Desktop::WindowId Desktop::windowNamed(const std::string& title) {
    Window window = None;
    waitFor("a window called " + title, [&] {
        window = connection_->findWindow(connection_->root(),
                                         [&](Window child) { return connection_->titleOf(child) == title; });
        return window != None;
    });
    return window;
}

engine::Size Desktop::sizeOf(WindowId window) {
    const XWindowAttributes attributes = connection_->attributesOf(window);
    return {static_cast<float>(attributes.width), static_cast<float>(attributes.height)};
}

engine::Image Desktop::pixels(WindowId window, engine::Rect part) {
    // Fractions of the part are cut off, so 10.7 becomes 10. The request fails when the part
    // reaches outside the window or the window is not viewable, and the result is then an empty
    // image.
    const Handle<XImage> shown(XGetImage(connection_->display(), window, static_cast<int>(part.x),
                                         static_cast<int>(part.y), static_cast<unsigned>(part.width),
                                         static_cast<unsigned>(part.height), AllPlanes, ZPixmap));
    if (!shown) return {};
    engine::Image image(shown->width, shown->height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const unsigned long rgb = XGetPixel(shown.get(), x, y);
            // Takes red from bits 16 to 23, green from 8 to 15 and blue from 0 to 7: 0x336699
            // gives 0x33, 0x66 and 0x99.
            const auto channel = [rgb](unsigned shift) { return static_cast<std::uint8_t>(rgb >> shift); };
            image.at(x, y) = {channel(16), channel(8), channel(0), 255};
        }
    }
    return image;
}

int Desktop::redraws(WindowId window) {
    // Only the first call for a window inserts its entry and creates a damage object. A second
    // object would count each drawing twice.
    if (connection_->redraws.try_emplace(window).second) {
        XDamageCreate(connection_->display(), window, XDamageReportRawRectangles);
        // What the window shows already is reported as a first damage.
        connection_->readEvents();
        connection_->redraws[window] = 0;
    }
    connection_->readEvents();
    return connection_->redraws[window];
}

void Desktop::ping(WindowId window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = connection_->atom("WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(connection_->atom("_NET_WM_PING"));
    // The program sends this number back unchanged, so a late answer to ping 4 is not taken for
    // the answer to ping 5.
    event.xclient.data.l[1] = ++connection_->pingsSent;
    event.xclient.data.l[2] = static_cast<long>(window);
    // With an empty event mask the event goes to the client that created the window.
    XSendEvent(connection_->display(), window, False, NoEventMask, &event);

    waitFor("the window to answer", [&] {
        // A closed window has a size of zero and would never answer.
        if (sizeOf(window).isEmpty()) throw std::runtime_error("the window has gone");
        connection_->readEvents();
        return connection_->lastPingAnswered == connection_->pingsSent;
    });
}

void Desktop::takeKeyboard() {
    XSetInputFocus(connection_->display(), connection_->root(), RevertToPointerRoot, CurrentTime);
    // Returns only when the server has moved the focus, so that what follows finds it moved.
    XSync(connection_->display(), False);
}

void Desktop::xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    // exitStatus() waits for the end, so xdotool has finished its work when this returns.
    Process tool(std::move(arguments), environment());
    if (tool.exitStatus() != 0) throw std::runtime_error("xdotool failed: " + tool.errors());
}

}  // namespace testing_support
