# mailbox between two clock domains; its assertions, bound from apart, are listed first
rtl/kq_xd_pkg.sv
sva/kq_xd_mbox_sva.sv
sva/kq_xd_sync_sva.sv
sva/kq_xd_binds.sv
rtl/kq_xd_sync.sv
rtl/kq_xd_mbox.sv
rtl/kq_xd_top.sv
