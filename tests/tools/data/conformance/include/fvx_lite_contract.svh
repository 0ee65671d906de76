// Properties of a lite register bus port, written from the slave's side: the master's
// promises are assumed and the slave's duties asserted, or the other way round when
// F_OPT_ASSUME_SLAVE is set. The including module supplies the port signals by name.
    localparam int F_LGDEPTH = 4;
    logic [F_LGDEPTH-1:0] f_axi_rd_outstanding, f_axi_wr_outstanding;
    logic [F_LGDEPTH-1:0] f_axi_awr_outstanding, f_axi_wdata_outstanding;

    default clocking f_cb @(posedge S_AXI_ACLK); endclocking
    default disable iff (!S_AXI_ARESETN);

    // Valid stays up, with its payload, until taken.
    sequence f_stalled(v, r); v && !r; endsequence

    property f_hold(v, r, payload);
        f_stalled(v, r) |=> v && $stable(payload);
    endproperty

    generate if (!F_OPT_ASSUME_SLAVE) begin : master_side
        a_aw_hold: assume property (f_hold(S_AXI_AWVALID, S_AXI_AWREADY, {S_AXI_AWADDR, S_AXI_AWPROT}));
        a_w_hold:  assume property (f_hold(S_AXI_WVALID, S_AXI_WREADY, {S_AXI_WDATA, S_AXI_WSTRB}));
        a_ar_hold: assume property (f_hold(S_AXI_ARVALID, S_AXI_ARREADY, {S_AXI_ARADDR, S_AXI_ARPROT}));
        p_b_hold:  assert property (f_hold(S_AXI_BVALID, S_AXI_BREADY, S_AXI_BRESP));
        p_r_hold:  assert property (f_hold(S_AXI_RVALID, S_AXI_RREADY, {S_AXI_RDATA, S_AXI_RRESP}));
    end else begin : slave_side
        p_aw_hold: assert property (f_hold(S_AXI_AWVALID, S_AXI_AWREADY, {S_AXI_AWADDR, S_AXI_AWPROT}));
        p_w_hold:  assert property (f_hold(S_AXI_WVALID, S_AXI_WREADY, {S_AXI_WDATA, S_AXI_WSTRB}));
        p_ar_hold: assert property (f_hold(S_AXI_ARVALID, S_AXI_ARREADY, {S_AXI_ARADDR, S_AXI_ARPROT}));
        a_b_hold:  assume property (f_hold(S_AXI_BVALID, S_AXI_BREADY, S_AXI_BRESP));
        a_r_hold:  assume property (f_hold(S_AXI_RVALID, S_AXI_RREADY, {S_AXI_RDATA, S_AXI_RRESP}));
    end endgenerate

    // After reset every valid is low.
    property f_reset_clears(v);
        @(posedge S_AXI_ACLK) disable iff (1'b0) $past(!S_AXI_ARESETN) |-> !v;
    endproperty
    a_reset_aw: assume property (f_reset_clears(S_AXI_AWVALID));
    a_reset_ar: assume property (f_reset_clears(S_AXI_ARVALID));
    p_reset_b:  assert property (f_reset_clears(S_AXI_BVALID));
    p_reset_r:  assert property (f_reset_clears(S_AXI_RVALID));

    // Outstanding-transaction counters.
    always_ff @(posedge S_AXI_ACLK)
        if (!S_AXI_ARESETN) begin
            f_axi_rd_outstanding <= '0;
            f_axi_awr_outstanding <= '0;
            f_axi_wdata_outstanding <= '0;
        end else begin
            case ({S_AXI_ARVALID && S_AXI_ARREADY, S_AXI_RVALID && S_AXI_RREADY})
                2'b10: f_axi_rd_outstanding <= f_axi_rd_outstanding + 1'b1;
                2'b01: f_axi_rd_outstanding <= f_axi_rd_outstanding - 1'b1;
                default: ;
            endcase
            case ({S_AXI_AWVALID && S_AXI_AWREADY, S_AXI_BVALID && S_AXI_BREADY})
                2'b10: f_axi_awr_outstanding <= f_axi_awr_outstanding + 1'b1;
                2'b01: f_axi_awr_outstanding <= f_axi_awr_outstanding - 1'b1;
                default: ;
            endcase
            case ({S_AXI_WVALID && S_AXI_WREADY, S_AXI_BVALID && S_AXI_BREADY})
                2'b10: f_axi_wdata_outstanding <= f_axi_wdata_outstanding + 1'b1;
                2'b01: f_axi_wdata_outstanding <= f_axi_wdata_outstanding - 1'b1;
                default: ;
            endcase
        end

    assign f_axi_wr_outstanding = f_axi_awr_outstanding > f_axi_wdata_outstanding
                                  ? f_axi_awr_outstanding : f_axi_wdata_outstanding;

    p_no_r_without_ar: assert property (S_AXI_RVALID |-> f_axi_rd_outstanding != 0);
    p_no_b_without_aw: assert property (S_AXI_BVALID |-> f_axi_awr_outstanding != 0 && f_axi_wdata_outstanding != 0);
    a_rd_bound: assume property (f_axi_rd_outstanding < {F_LGDEPTH{1'b1}});

    c_read:  cover property (S_AXI_ARVALID && S_AXI_ARREADY ##[1:3] S_AXI_RVALID && S_AXI_RREADY);
    c_write: cover property ((S_AXI_AWVALID && S_AXI_AWREADY) and (S_AXI_WVALID && S_AXI_WREADY)
                             ##1 S_AXI_BVALID [->1]);
    c_back_to_back: cover property (S_AXI_RVALID && S_AXI_RREADY [*3]);
