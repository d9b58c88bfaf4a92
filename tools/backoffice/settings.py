"""What the back office and the sample editions agree on. Sample values: they protect nothing."""

FTP_USER = "vendora"
FTP_PASSWORD = "muestra26"
FTP_FOLDER = "VendoraMercado/"
ARCHIVE_PASSPHRASE = "archivos-muestra"
WEB_BASE = "/install/VendoraMercado/"
MERCHANT = "482451722"
MERCHANT_TERMINAL = "001"
MERCHANT_KEY = "clave-de-muestra-del-tpv-0000001"

# When everything was published, in Unix seconds: 2026-01-15 00:00 UTC.
STAMP = 1768435200
