/*
 * Downloads a document with libcurl on a detached thread and hands the outcome back through state
 * that the request and the thread own together. The constructor fills in the address and limits
 * before the thread starts; Run then performs the transfer, with Collect gathering the body and
 * Progress watching for a dropped request. The worker stores the result first and raises `done`
 * last, so a caller must see Done() answer true before it reads Result().
 */
#include "game/platform/http_get.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "engine/host/system.h"

namespace platform {

struct HttpGet::Shared {
    std::string url;
    Limits limits;
    std::atomic<bool> done{false};
    std::atomic<bool> abandoned{false};
    HttpResult result;  // written by the worker before `done`, read by the main loop after it
    // The body and tooLarge belong to the worker alone, so they need no lock.
    std::string body;
    bool tooLarge = false;
};

namespace {

// libcurl's global set-up must finish before any handle is made; call_once holds for requests
// started from several threads too.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// libcurl treats a return value other than the offered byte count as a failed write and ends the
// transfer. With a limit of 65536, a body of 60000 refuses a piece of 6000 whole, while one of
// 5536 just fits.
size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto* shared = static_cast<HttpGet::Shared*>(user);
    const size_t bytes = size * count;
    if (shared->body.size() + bytes > shared->limits.maxBytes) {
        shared->tooLarge = true;
        return 0;  // stops the transfer
    }
    shared->body.append(data, bytes);
    return bytes;
}

// A non-zero answer makes libcurl abort. It also calls this while no data arrives, so a stalled
// transfer notices the drop as well.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<HttpGet::Shared*>(user)->abandoned ? 1 : 0;
}

void Run(const std::shared_ptr<HttpGet::Shared>& shared) {
    HttpResult out;
    CURL* curl = curl_easy_init();
    if (!curl) {
        out.error = "the HTTP client could not start";
    } else {
        char message[CURL_ERROR_SIZE] = {};
        curl_easy_setopt(curl, CURLOPT_URL, shared->url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect brings an address the constructor's check has not seen, so the scheme is
        // limited here again.
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(shared->limits.timeout.count()));
        // Keeps libcurl from using signals for its time-outs, which do not mix with several
        // threads.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, shared.get());
        // libcurl calls the progress function only when this option is off.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, shared.get());
        const CURLcode code = curl_easy_perform(curl);
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &out.status);
        // The order of the tests matters. A refusal by Collect reaches here as a general write
        // error, so the size is tested first to give the real reason. libcurl counts a 404 answer
        // as a successful transfer, so the status needs its own test before the body is accepted.
        if (shared->tooLarge)
            out.error = "the document is larger than " + std::to_string(shared->limits.maxBytes) + " bytes";
        else if (code != CURLE_OK)
            out.error = message[0] ? message : curl_easy_strerror(code);
        else if (out.status < 200 || out.status >= 300)
            out.error = "HTTP status " + std::to_string(out.status);
        else
            out.text = std::move(shared->body);
        curl_easy_cleanup(curl);
    }
    shared->result = std::move(out);
    // Must stay the last write: once it is seen, the main loop may read `result` without a lock.
    shared->done = true;
}

}  // namespace

HttpGet::Limits& HttpGet::DefaultLimits() {
    static Limits limits;
    return limits;
}

HttpGet::HttpGet(std::string url) : HttpGet(std::move(url), DefaultLimits()) {}

HttpGet::HttpGet(std::string url, Limits limits) : shared(std::make_shared<Shared>()) {
    shared->url = std::move(url);
    shared->limits = limits;
    // A refused address is finished at once, with an error, status 0 and no thread.
    if (!engine::System::IsOpenableUrl(shared->url)) {
        shared->result.error = "not a plain http or https address";
        shared->done = true;
        return;
    }
    InitCurlOnce();
    // The worker holds its own share of the state, so a request dropped mid-transfer leaves nothing dangling.
    std::thread([s = shared] { Run(s); }).detach();
}

// Does not wait for the worker, which stops at its next Progress call and then lets go of the last
// share of the state.
HttpGet::~HttpGet() { shared->abandoned = true; }

bool HttpGet::Done() const { return shared->done; }

const HttpResult& HttpGet::Result() const { return shared->result; }

}  // namespace platform
