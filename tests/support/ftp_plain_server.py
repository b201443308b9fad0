"""An FTP server for the tests, on 127.0.0.1 and a free port, serving one folder to one user.

Usage: ftp_plain_server.py ROOT USER PASSWORD [READ-ONLY SUBFOLDER...]
Prints the port on the first line of its output once it listens, then serves until stopped.
"""
import logging
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def main():
    root, user, password = sys.argv[1:4]
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, root, perm="elradfmwMT")
    for folder in sys.argv[4:]:
        authorizer.override_perm(user, os.path.join(root, folder), perm="elr", recursive=True)
    handler = FTPHandler
    handler.authorizer = authorizer
    handler.auth_failed_timeout = 0.1
    logging.getLogger("pyftpdlib").setLevel(logging.WARNING)
    server = FTPServer(("127.0.0.1", 0), handler)
    print(server.socket.getsockname()[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
