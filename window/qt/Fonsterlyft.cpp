/*
 * Walks the screens of the X display, collects the candidate windows of each and raises those
 * whose process id property matches the one asked for. It borrows the connection that Qt already
 * holds, so it neither opens nor closes one. Queries wait for their replies, while the raising
 * requests are only queued until the flush at the end. A build without DIM_XCB gets a version that
 * finds nothing.
 */
#include "window/qt/Fonsterlyft.h"

#include <QGuiApplication>

#if defined(DIM_XCB)
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#endif

namespace dim {

#if defined(DIM_XCB)
namespace {

// Replies from xcb are allocated with malloc, so they must go back through free and not delete.
struct Fri {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Svar = std::unique_ptr<T, Fri>;

// The argument 1 asks only for an atom that already exists; an unknown name or a failed request
// gives XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t* c, const char* namn)
{
    const Svar<xcb_intern_atom_reply_t> svar(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, static_cast<uint16_t>(std::strlen(namn)), namn), nullptr));
    return svar ? svar->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

std::vector<xcb_window_t> fonsterlista(xcb_connection_t* c, xcb_window_t rot, xcb_atom_t klientlista)
{
    // A window manager lists its clients; without one, the windows are the root's children.
    if (klientlista != static_cast<xcb_atom_t>(XCB_ATOM_NONE)) {
        const Svar<xcb_get_property_reply_t> svar(
            xcb_get_property_reply(c, xcb_get_property(c, 0, rot, klientlista, XCB_ATOM_WINDOW, 0, 4096), nullptr));
        // A missing, empty or oddly formatted list falls through to the window tree below.
        if (svar && svar->format == 32 && xcb_get_property_value_length(svar.get()) > 0) {
            const auto* f = static_cast<const xcb_window_t*>(xcb_get_property_value(svar.get()));
            // The length is in bytes and an id takes four, so 12 bytes give 3 windows. The ids are
            // copied before the reply is freed.
            return {f, f + xcb_get_property_value_length(svar.get()) / 4};
        }
    }
    const Svar<xcb_query_tree_reply_t> trad(xcb_query_tree_reply(c, xcb_query_tree(c, rot), nullptr));
    if (!trad) return {};
    const xcb_window_t* f = xcb_query_tree_children(trad.get());
    return {f, f + xcb_query_tree_children_length(trad.get())};
}

bool tillhor(xcb_connection_t* c, xcb_window_t fonster, xcb_atom_t pidAtom, qint64 pid)
{
    const Svar<xcb_get_property_reply_t> svar(
        xcb_get_property_reply(c, xcb_get_property(c, 0, fonster, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    // A window without the property answers with length 0 and is passed over, so the value is read
    // only when it is there.
    return svar && svar->format == 32 && xcb_get_property_value_length(svar.get()) == 4 &&
           *static_cast<const uint32_t*>(xcb_get_property_value(svar.get())) == static_cast<uint32_t>(pid);
}

void lyft(xcb_connection_t* c, xcb_window_t rot, xcb_window_t fonster, xcb_atom_t aktivt)
{
    xcb_client_message_event_t h{};
    h.response_type = XCB_CLIENT_MESSAGE;
    h.format = 32;
    h.window = fonster;
    h.type = aktivt;
    h.data.data32[0] = 1;  // asked by an application
    h.data.data32[1] = XCB_CURRENT_TIME;
    // The message names the window but is sent to the root, where a window manager listens with
    // these masks.
    xcb_send_event(c, 0, rot, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&h));
    const uint32_t overst = XCB_STACK_MODE_ABOVE;
    xcb_map_window(c, fonster);
    xcb_configure_window(c, fonster, XCB_CONFIG_WINDOW_STACK_MODE, &overst);
}

}  // namespace

bool Lyft_Fonster(qint64 pid)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // On a platform other than X the interface is null.
    if (!x11 || pid <= 0) return false;
    xcb_connection_t* c = x11->connection();
    const xcb_atom_t pidAtom = atom(c, "_NET_WM_PID");
    const xcb_atom_t aktivt = atom(c, "_NET_ACTIVE_WINDOW");
    const xcb_atom_t klientlista = atom(c, "_NET_CLIENT_LIST");
    bool hittat = false;
    for (auto skarm = xcb_setup_roots_iterator(xcb_get_setup(c)); skarm.rem; xcb_screen_next(&skarm)) {
        const xcb_window_t rot = skarm.data->root;
        for (const xcb_window_t f : fonsterlista(c, rot, klientlista)) {
            // The search goes on after a match, so all listed windows of the process are raised,
            // the last one ending on top.
            if (!tillhor(c, f, pidAtom, pid)) continue;
            lyft(c, rot, f, aktivt);
            hittat = true;
        }
    }
    // Without this the queued requests could wait until Qt next writes to the connection.
    xcb_flush(c);
    return hittat;
}
#else
bool Lyft_Fonster(qint64 pid)
{
    Q_UNUSED(pid);
    return false;
}
#endif

}  // namespace dim
