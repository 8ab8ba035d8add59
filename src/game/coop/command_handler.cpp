/*
 * Carries co-op commands between this player and the rest of the room. Outgoing, Send has Pack
 * build a typed object and hands it to the net object. Incoming, Receive passes the event to
 * Deliver, which has the factory make a payload, fills it, checks it with Authorised and offers it
 * to CallHandlerFunc; with no handler there, it is queued. Initialize must come before handlers
 * are added, because it opens registration and empties both the handler table and the queue.
 * Dispatch, removal and Destroy share the calling counter: above zero, neither table entries nor
 * the handler object may be erased.
 */
#include "game/coop/command_handler.h"

#include "game/coop/rooms.h"
#include "net/requests.h"

namespace {
// Holds null before the first Instance() and again after Destroy(), so a later Instance() makes a
// fresh handler that must be initialized anew.
std::unique_ptr<Orvek_CommandHandler>& Slot() {
    static std::unique_ptr<Orvek_CommandHandler> instance;
    return instance;
}
}  // namespace

Orvek_CommandHandler& Orvek_CommandHandler::Instance() {
    if (!Slot()) Slot() = std::make_unique<Orvek_CommandHandler>();
    return *Slot();
}

void Orvek_CommandHandler::Destroy() {
    if (!Slot()) return;
    // The net object is not owned and must still be alive here. The listeners were made from a raw
    // pointer to this handler, so they come off before it is freed or retired.
    if (net::RNetObject* object = Slot()->m_qNetObject) {
        object->RemoveEventListener(net::RNetEventRoom::OBJECT_MESSAGE,
                                    net::Listen<&Orvek_CommandHandler::Receive>(Slot().get()));
        object->RemoveEventListener(net::RNetEventRoom::ROOM_JOIN,
                                    net::Listen<&Orvek_CommandHandler::OnJoinRoom>(Slot().get()));
    }
    // A handler may be running; the transport is freed only when nothing of it is on the stack.
    if (Slot()->calling > 0) {
        // Moving the pointer empties the slot while the object lives on until the program ends, so
        // the running handler can return into CallHandlerFunc and still find its members.
        static std::vector<std::unique_ptr<Orvek_CommandHandler>> retired;
        retired.push_back(std::move(Slot()));
        return;
    }
    Slot().reset();
}

bool Orvek_CommandHandler::Initialize(net::RNetObject* object) {
    if (!object) return false;
    m_qNetObject = object;
    bound = true;
    m_dicCommandHandlerFuncs.clear();
    m_ltUnhandledCommandDatas.clear();
    object->AddEventListener(net::RNetEventRoom::OBJECT_MESSAGE, net::Listen<&Orvek_CommandHandler::Receive>(this));
    object->AddEventListener(net::RNetEventRoom::ROOM_JOIN, net::Listen<&Orvek_CommandHandler::OnJoinRoom>(this));
    return true;
}

// Needs m_qNetObject, which both Send overloads check first. The payload serves only as an
// encoder: the values go straight into the object, and the timestamp is set before Package because
// the envelope copies it.
std::unique_ptr<net::TypedObject> Orvek_CommandHandler::Pack(Orvek_Command command, const CommandValues& values) const {
    auto payload = Orvek_CommandDatasFactory::CreateCommandDatas(static_cast<int>(command));
    if (!payload) return nullptr;
    payload->m_sendTimestamp = m_qNetObject->TimeManager().NetworkTime();
    auto obj = std::make_unique<net::TypedObject>();
    payload->Package(*obj, values);
    return obj;
}

void Orvek_CommandHandler::Send(Orvek_Command command, const CommandValues& values) {
    if (!m_qNetObject) return;
    if (auto obj = Pack(command, values)) {
        net::BroadcastMessageRequest request(*obj);
        m_qNetObject->Send(request);
    }
}

void Orvek_CommandHandler::Send(Orvek_Command command, int userId, const CommandValues& values) {
    if (!m_qNetObject) return;
    if (auto obj = Pack(command, values)) {
        net::ObjectMessageRequest request(userId, *obj);
        m_qNetObject->Send(request);
    }
}

bool Orvek_CommandHandler::AddHandlerFunc(Orvek_Command command, HandlerFunc handler) {
    if (!bound || !handler.call) return false;
    auto& list = m_dicCommandHandlerFuncs[static_cast<int>(command)];
    // Blanked entries are passed over, so a handler removed during a call can be added again
    // within that call. Only this command's list is searched; the same owner and method may stand
    // under other commands too.
    for (const auto& h : list)
        if (h && h->SameAs(handler)) return false;
    list.push_back(std::move(handler));
    return true;
}

// The result says whether Initialize has succeeded, not whether an entry matched.
bool Orvek_CommandHandler::RemoveHandlerFunc(const HandlerFunc& handler) {
    if (!bound) return false;
    for (auto& [command, list] : m_dicCommandHandlerFuncs)
        for (auto& h : list)
            if (h && h->SameAs(handler)) h.reset();
    Compact();
    return true;
}

bool Orvek_CommandHandler::RemoveHandlersOf(const void* owner) {
    if (!bound) return false;
    for (auto& [command, list] : m_dicCommandHandlerFuncs)
        for (auto& h : list)
            if (h && h->target == owner) h.reset();
    Compact();
    return true;
}

void Orvek_CommandHandler::Compact() {
    // Erasing during a walk would shift the entries: with A, B, C and B running at index 1,
    // dropping A moves C to 1, and the walk goes on at 2 and misses it.
    if (calling > 0) return;
    for (auto& [command, list] : m_dicCommandHandlerFuncs) std::erase(list, std::nullopt);
}

std::size_t Orvek_CommandHandler::HandlerCount(Orvek_Command command) const {
    auto it = m_dicCommandHandlerFuncs.find(static_cast<int>(command));
    if (it == m_dicCommandHandlerFuncs.end()) return 0;
    std::size_t n = 0;
    for (const auto& h : it->second) n += h.has_value();
    return n;
}

bool Orvek_CommandHandler::CallHandlerFunc(Orvek_CommandDatas& payload) {
    auto it = m_dicCommandHandlerFuncs.find(static_cast<int>(payload.Command()));
    // Compact leaves an emptied list under its key and a running call can leave blanks, so finding
    // the key is not enough; a live entry is needed. False makes Deliver queue the payload.
    if (it == m_dicCommandHandlerFuncs.end() || HandlerCount(payload.Command()) == 0) return false;
    ++calling;
    // The length is read afresh each step, so a handler added during the walk is called too.
    for (std::size_t i = 0; i < it->second.size(); ++i) {
        if (!it->second[i]) continue;
        auto call = it->second[i]->call;  // the entry may be blanked by its own call
        if (call(payload) && i < it->second.size()) it->second[i].reset();
        it = m_dicCommandHandlerFuncs.find(static_cast<int>(payload.Command()));
    }
    --calling;
    Compact();
    return true;
}

// The queue is moved out first, so handlers that add to it do not disturb the loop. If A, B, C
// wait, B finds a handler and D arrives meanwhile, the queue ends as A, C, D.
void Orvek_CommandHandler::DealUnhandledCommandDatas() {
    if (m_ltUnhandledCommandDatas.empty()) return;
    auto waiting = std::move(m_ltUnhandledCommandDatas);
    m_ltUnhandledCommandDatas.clear();
    std::vector<std::shared_ptr<Orvek_CommandDatas>> still;
    for (auto& payload : waiting)
        if (!CallHandlerFunc(*payload)) still.push_back(payload);
    // Anything queued during the retry arrived later than what is still waiting.
    still.insert(still.end(), m_ltUnhandledCommandDatas.begin(), m_ltUnhandledCommandDatas.end());
    m_ltUnhandledCommandDatas = std::move(still);
}

// Runs after Unpackage, since it compares decoded ids, and its casts rely on the factory pairing
// each command with its payload class. With master 7, an ASSIGN_ENEMY from member 9 is refused.
bool Orvek_CommandHandler::Authorised(const Orvek_CommandDatas& payload, int masterId) {
    const int sender = payload.SenderId();
    switch (payload.Command()) {
        case Orvek_Command::START_GAME:
        case Orvek_Command::INSTANTIATE_ENEMY:
        case Orvek_Command::ASSIGN_ENEMY:
        case Orvek_Command::KICK_PLAYER:
            return sender == masterId;
        case Orvek_Command::PLAYER_TRANSFORM:
            return static_cast<const Orvek_TransformDatas&>(payload).m_uID == sender;
        case Orvek_Command::CROSS_FADE_ANIMATION: {
            const auto& p = static_cast<const Orvek_CrossFadeAnimationDatas&>(payload);
            return p.m_characterType != CharacterType::PLAYER || p.m_uID == sender;
        }
        case Orvek_Command::STOP_ANIMATION: {
            const auto& p = static_cast<const Orvek_StopAnimationDatas&>(payload);
            return p.m_characterType != CharacterType::PLAYER || p.m_uID == sender;
        }
        case Orvek_Command::ENEMY_HURT:
            return static_cast<const Orvek_EnemyHurtDatas&>(payload).m_userID == sender;
        default:
            return true;
    }
}

void Orvek_CommandHandler::Receive(const net::RNetEventData& event) {
    Deliver(event.GetUser("user"), event.GetObject("message"));
}

void Orvek_CommandHandler::Deliver(const std::shared_ptr<net::RNetUser>& user,
                                   const std::shared_ptr<net::TypedObject>& message) {
    if (!user || user->Id() == Orvek_UserManager::Instance().GetMySelfID()) return;
    // The retry comes before this message is looked at, so older commands reach a new handler
    // ahead of it, and even a message dropped below triggers the retry.
    DealUnhandledCommandDatas();
    if (!message || !message->ContainsKey("c")) return;
    int command = -1;
    try {
        command = message->GetShort("c");
    } catch (const net::TypedError&) {
        return;
    }
    auto payload = Orvek_CommandDatasFactory::CreateCommandDatas(command);
    if (!payload) return;
    payload->m_sender = user;
    if (!payload->Unpackage(*message)) return;
    if (!Authorised(*payload, Orvek_RoomManager::Instance().GetRoomMasterID())) return;
    if (CallHandlerFunc(*payload)) return;
    if (m_ltUnhandledCommandDatas.size() >= kMaxUnhandled)
        m_ltUnhandledCommandDatas.erase(m_ltUnhandledCommandDatas.begin());
    m_ltUnhandledCommandDatas.push_back(std::move(payload));
}

void Orvek_CommandHandler::OnJoinRoom(const net::RNetEventData&) { m_ltUnhandledCommandDatas.clear(); }
