"""Runs both servers on a published folder until told to stop."""

import errno
import json
import os
import shutil
import signal
import sys
import threading
import time
import tomllib

import settings
from customers import CUSTOMERS
from ftp_server import make_ftp_server
from web_server import CONTROLLER, GATEWAY, PROBE, WebServer

HOST = "127.0.0.1"
STOP_SIGNALS = {signal.SIGTERM, signal.SIGINT, signal.SIGHUP}


def link_settings(ftp_port, http_port):
    site = f"http://{HOST}:{http_port}"
    return {
        "FtpHost": HOST,
        "FtpHostExento": HOST,
        "FtpPort": ftp_port,
        "FtpUser": settings.FTP_USER,
        "FtpPass": settings.FTP_PASSWORD,
        "FtpFolder": settings.FTP_FOLDER,
        "claveArchivos": settings.ARCHIVE_PASSPHRASE,
        "URL": site + settings.WEB_BASE,
        "urlCheckInternet": site + PROBE,
        "HostKvController": site + CONTROLLER,
        "urlTPV": site + GATEWAY,
        "urlTPVDefecto": site + GATEWAY,
        "FUC": settings.MERCHANT,
        "terminalTPV": settings.MERCHANT_TERMINAL,
        "claveTPV": settings.MERCHANT_KEY,
    }


def write_overlay(path, edition, link):
    keys = tomllib.loads(edition.read_text("utf-8")) if edition else {}
    # Texts, numbers, booleans and lists are spelled in TOML as they are in JSON.
    lines = [f"{k} = {json.dumps(v, ensure_ascii=False)}\n" for k, v in (keys | link).items()]
    path.write_text("".join(lines), "utf-8")


def print_welcome(folder):
    print("Sample back office. Log in as:")
    for customer in CUSTOMERS:
        print(f"  {customer.code} / {customer.password:<10} {customer.name} ({customer.note})")
    inbox = folder / "ftp" / settings.FTP_FOLDER
    print(f"Orders and payments arrive in {inbox / 'docs'}")
    print(f"Requests and statistics arrive in {inbox / 'actions'}")
    print(f"Barcodes for the scanner lie in {folder / 'barcodes'}")


def wait_for_end(parent):
    while os.getppid() == parent and not signal.sigtimedwait(STOP_SIGNALS, 0.25):
        pass


def bound(make, port, attempts=300):
    """The server that make() opens. A restart asks for the port it had before, which a connection
    of another program may hold for a moment: it waits for it, a tenth of a second at a time."""
    for _ in range(attempts - 1):
        try:
            return make()
        except OSError as error:
            if port == 0 or error.errno != errno.EADDRINUSE:
                raise
            time.sleep(0.1)
    return make()


def serve(arguments):
    parent = os.getppid()
    folder = arguments.folder.resolve()
    if arguments.published:
        shutil.copytree(
            arguments.published, folder, copy_function=shutil.copyfile, dirs_exist_ok=True
        )
    if not (folder / "ftp").is_dir():
        sys.exit(f"Nothing is published in {folder}")

    ftp = bound(lambda: make_ftp_server(folder, (HOST, arguments.ftp_port)), arguments.ftp_port)
    web = bound(lambda: WebServer(folder, (HOST, arguments.http_port)), arguments.http_port)
    ftp_port, http_port = ftp.address[1], web.server_address[1]
    if arguments.config_out:
        write_overlay(arguments.config_out, arguments.edition, link_settings(ftp_port, http_port))

    signal.pthread_sigmask(signal.SIG_BLOCK, STOP_SIGNALS)
    for server in (ftp, web):
        threading.Thread(target=server.serve_forever, daemon=True).start()
    print_welcome(folder)
    print(f"Ready: ftp {ftp_port} http {http_port}", flush=True)
    wait_for_end(parent)
