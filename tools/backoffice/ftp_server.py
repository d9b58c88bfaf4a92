"""A stock FTP server on the published tree."""

import logging
import os

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

import settings


def make_ftp_server(folder, address):
    """Logs each transfer and rename to ftp.log, and refuses uploads while a file refuse-uploads
    exists. Uploads arrive under a temporary name, and are renamed once whole. While a file
    refuse-renames exists the user is without the permission to rename, and while a file
    refuse-hidden-names exists no name that starts with a dot is stored."""

    class Authorizer(DummyAuthorizer):
        def has_perm(self, username, perm, path=None):
            if perm == "f" and (folder / "refuse-renames").exists():
                return False
            return super().has_perm(username, perm, path)

    class Handler(FTPHandler):
        authorizer = Authorizer()
        auth_failed_timeout = 0

        def ftp_OPTS(self, line):
            if line.upper() == "UTF8 ON":
                self.respond("200 Always in UTF-8 mode.")
            else:
                super().ftp_OPTS(line)

        def ftp_RETR(self, file):
            self.record("RETR", file)
            return super().ftp_RETR(file)

        def ftp_STOR(self, file, mode="w"):
            self.record("STOR", file)
            if (folder / "refuse-uploads").exists():
                return self.respond("452 Insufficient storage space.")
            hidden = os.path.basename(file).startswith(".")
            if hidden and (folder / "refuse-hidden-names").exists():
                return self.respond("553 Hidden names are not allowed.")
            return super().ftp_STOR(file, mode)

        def ftp_RNTO(self, file):
            self.record("RNTO", file)
            return super().ftp_RNTO(file)

        def record(self, command, file):
            path = self.fs.fs2ftp(file).removeprefix("/" + settings.FTP_FOLDER)
            with open(folder / "ftp.log", "a", encoding="utf-8") as log:
                print(command, path, file=log)

    logging.basicConfig(level=logging.WARNING)
    Handler.authorizer.add_user(
        settings.FTP_USER, settings.FTP_PASSWORD, str(folder / "ftp"), perm="elrawf"
    )
    return FTPServer(address, Handler)
