"""The web side: published files, the probe page, the on-line query and the card gateway."""

import html
import json
import re
from http import HTTPStatus
from http.server import SimpleHTTPRequestHandler
from pathlib import Path
from socketserver import ThreadingTCPServer
from string import Template
from urllib.parse import parse_qsl, urlencode, urlsplit

import settings

PROBE = "/ping"
CONTROLLER = "/controller"
GATEWAY = settings.WEB_BASE + "tpv"
GATEWAY_PAGE = Path(__file__).with_name("gateway.html")


class Handler(SimpleHTTPRequestHandler):
    def do_GET(self):
        address = urlsplit(self.path)
        # Header values arrive decoded as Latin-1, and the app sends UTF-8.
        query = self.headers.get("response_query", "").encode("latin-1").decode(errors="replace")
        self.record(query)
        if address.path == PROBE:
            self.reply("Vendora")
        elif address.path == CONTROLLER + "/SYNC/DISP1/brelvantapc.zip":
            self.answer(query)
        elif address.path == GATEWAY + "/pagoTPV.php":
            self.offer_payment(dict(parse_qsl(address.query)))
        elif address.path == GATEWAY + "/RespuestaTPV.php":
            paid = ("p", "1") in parse_qsl(address.query)
            self.reply("Operación autorizada" if paid else "Operación denegada")
        elif address.path.startswith(settings.WEB_BASE):
            self.directory = str(self.server.folder / "web")
            self.path = "/" + address.path.removeprefix(settings.WEB_BASE).lstrip("/")
            super().do_GET()
        else:
            self.send_error(HTTPStatus.NOT_FOUND)

    def do_HEAD(self):
        self.send_error(HTTPStatus.NOT_IMPLEMENTED)

    def answer(self, query):
        if self.headers.get("Type") != "KVQUERY":
            return self.reply("", status=HTTPStatus.BAD_REQUEST)
        answers = json.loads((self.server.folder / "answers.json").read_text("utf-8"))
        self.reply(answers.get(query, ""))

    def offer_payment(self, keys):
        merchant = (settings.MERCHANT, settings.MERCHANT_TERMINAL, settings.MERCHANT_KEY)
        if (keys.get("f"), keys.get("t"), keys.get("c")) != merchant:
            return self.reply("Comercio no reconocido", status=HTTPStatus.FORBIDDEN)
        if not keys.get("amount", "").isdecimal():
            return self.reply("Importe no válido", status=HTTPStatus.BAD_REQUEST)
        reference, cents = keys.get("IDP", ""), int(keys["amount"])
        page = Template(GATEWAY_PAGE.read_text("utf-8")).substitute(
            reference=html.escape(reference),
            amount=f"{cents // 100}.{cents % 100:02}",
            payment=html.escape(urlencode({"IDP": reference, "amount": cents})),
        )
        self.reply(page, "text/html")

    def reply(self, text, kind="text/plain", status=HTTPStatus.OK):
        body = text.encode()
        self.send_response(status)
        self.send_header("Content-Type", f"{kind}; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def record(self, query):
        without_key = re.sub(r"([?&]c=)[^&]*", r"\1***", self.path)
        with open(self.server.folder / "http.log", "a", encoding="utf-8") as log:
            log.write(f"{without_key} {query}".rstrip() + "\n")

    def log_message(self, *_):
        """Stays silent: the stock log would print the merchant key."""


class WebServer(ThreadingTCPServer):
    allow_reuse_address = True
    daemon_threads = True
    request_queue_size = 128

    def __init__(self, folder, address):
        super().__init__(address, Handler)
        self.folder = folder

    def finish_request(self, request, client_address):
        try:
            super().finish_request(request, client_address)
        except ConnectionError:
            pass  # The app drops the downloads of a screen that it has left.
