"""A stock FTP server on the published tree."""

import logging

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

import settings


def make_ftp_server(folder, address):
    """Logs each transfer and rename to ftp.log, and refuses uploads while a file refuse-uploads
    exists. Uploads arrive under a temporary name, and are renamed once whole."""

    class Handler(FTPHandler):
        authorizer = DummyAuthorizer()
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
