// Every instance of the arbiter gets its assertions; one instance of the credit counter
// gets the checker; the top gets its end-to-end check.
bind ba_arb ba_arb_sva #(.N(N)) u_arb_sva (.*);
bind ba_top.u_cred ba_credit_chk u_credit_chk (.clk, .rst_n, .take, .avail);
bind ba_top ba_top_sva u_top_sva (.clk, .rst_n, .req, .gnt);
