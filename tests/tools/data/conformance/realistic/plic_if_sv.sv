// A platform interrupt controller as RISC-V SoCs build it, around interfaces: a register bus
// interface with parameters and logic of its own (a decode function and an always block), a
// generic interface port taking a modport of a parent's port, an array of parameterised
// interface instances indexed per target, level and edge gateways
// generated per source, a max-priority tree computed by a function over an unpacked array,
// and claim/complete handshakes.
interface plic_regbus_if #(parameter int AW = 24, parameter int DW = 32) (input logic clk, input logic rst_n);
    logic          req;
    logic          we;
    logic [AW-1:0] addr;
    logic [DW-1:0] wdata;
    logic [DW-1:0] rdata;
    logic          ack;

    // Requests are acknowledged the cycle after they are made.
    always_ff @(posedge clk or negedge rst_n)
        if (!rst_n) ack <= 1'b0;
        else ack <= req && !ack;

    function automatic logic in_window(logic [AW-1:0] base, logic [AW-1:0] size);
        return addr >= base && addr < base + size;
    endfunction

    modport host   ((* mark_debug = "true" *) output req, we, addr, wdata, input rdata, ack, clk, rst_n);
    modport device (input req, we, addr, wdata, ack, clk, rst_n, output rdata, import in_window);
endinterface

interface plic_irq_if #(parameter int NSRC = 8, parameter int PRIO_W = 3) ();
    logic [NSRC:1]     pending;
    logic              eip;
    logic [$clog2(NSRC+1)-1:0] claim_id;
    modport ctrl   (output eip, claim_id, input pending);
    modport target (input eip, claim_id);
endinterface

module plic_gateway #(parameter bit EDGE = 1'b0) (
    input  logic clk,
    input  logic rst_n,
    input  logic src,
    input  logic claim,
    input  logic complete,
    output logic ip
);
    logic src_q, in_service;
    always_ff @(posedge clk or negedge rst_n)
        if (!rst_n) begin
            src_q <= 1'b0;
            ip <= 1'b0;
            in_service <= 1'b0;
        end else begin
            src_q <= src;
            if (claim) begin
                ip <= 1'b0;
                in_service <= 1'b1;
            end else if (!in_service && (EDGE ? (src && !src_q) : src)) ip <= 1'b1;
            if (complete) in_service <= 1'b0;
        end
endmodule

module plic_target #(parameter int NSRC = 8, parameter int PRIO_W = 3) (
    input  logic                   clk,
    input  logic                   rst_n,
    input  logic [NSRC:1]          ip,
    input  logic [NSRC:1]          ie,
    input  logic [PRIO_W-1:0]      prio [NSRC+1],
    input  logic [PRIO_W-1:0]      threshold,
    plic_irq_if.ctrl               irq
);
    localparam int IW = $clog2(NSRC + 1);

    // The lowest-numbered source of the highest priority wins; priority 0 never interrupts.
    function automatic logic [IW-1:0] best(logic [NSRC:1] act, logic [PRIO_W-1:0] p [NSRC+1]);
        logic [PRIO_W-1:0] top_p = '0;
        best = '0;
        for (int s = 1; s <= NSRC; s++)
            if (act[s] && p[s] > top_p) begin
                top_p = p[s];
                best = IW'(s);
            end
    endfunction

    logic [IW-1:0] id;
    always_comb id = best(ip & ie, prio);
    assign irq.pending = ip & ie;

    always_ff @(posedge clk or negedge rst_n)
        if (!rst_n) begin
            irq.eip <= 1'b0;
            irq.claim_id <= '0;
        end else begin
            irq.claim_id <= id;
            irq.eip <= id != '0 && prio[id] > threshold;
        end
endmodule

// Register map: priorities at 0x000000, pending at 0x001000, enables at 0x002000 + 0x80 per
// target, threshold and claim/complete at 0x200000 + 0x1000 per target.
module plic_regs #(parameter int NSRC = 8, parameter int NTGT = 2, parameter int PRIO_W = 3) (
    interface                 bus,
    input  logic [NSRC:1]     ip,
    output logic [NSRC:1]     ie [NTGT],
    output logic [PRIO_W-1:0] prio [NSRC+1],
    output logic [PRIO_W-1:0] threshold [NTGT],
    input  logic [$clog2(NSRC+1)-1:0] claim_id [NTGT],
    output logic [NSRC:1]     claim,
    output logic [NSRC:1]     complete
);
    always_ff @(posedge bus.clk or negedge bus.rst_n)
        if (!bus.rst_n) begin
            prio <= '{default: '0};
            ie <= '{default: '0};
            threshold <= '{default: '0};
        end else if (bus.req && bus.we && !bus.ack) begin
            if (bus.in_window(24'h000000, 24'h001000))
                prio[bus.addr[11:2]] <= bus.wdata[PRIO_W-1:0];
            for (int t = 0; t < NTGT; t++) begin
                if (bus.addr == 24'h002000 + 24'(t * 'h80)) ie[t] <= bus.wdata[NSRC:1];
                if (bus.addr == 24'h200000 + 24'(t * 'h1000)) threshold[t] <= bus.wdata[PRIO_W-1:0];
            end
        end

    always_comb begin
        bus.rdata = '0;
        claim = '0;
        complete = '0;
        if (bus.in_window(24'h000000, 24'h001000)) bus.rdata = 32'(prio[bus.addr[11:2]]);
        else if (bus.addr == 24'h001000) bus.rdata = 32'({ip, 1'b0});
        for (int t = 0; t < NTGT; t++)
            if (bus.addr == 24'h200004 + 24'(t * 'h1000) && bus.req && !bus.ack) begin
                if (bus.we) complete[bus.wdata[$clog2(NSRC+1)-1:0]] = 1'b1;
                else begin
                    bus.rdata = 32'(claim_id[t]);
                    claim[claim_id[t]] = 1'b1;
                end
            end
    end
endmodule

module plic_top #(parameter int NSRC = 8, parameter int NTGT = 2) (
    plic_regbus_if.device  bus,
    input  logic [NSRC:1]  sources,
    output logic [NTGT-1:0] eip
);
    localparam int PRIO_W = 3;
    logic [NSRC:1]     ip, claim, complete;
    logic [NSRC:1]     ie [NTGT];
    logic [PRIO_W-1:0] prio [NSRC+1];
    logic [PRIO_W-1:0] threshold [NTGT];
    logic [$clog2(NSRC+1)-1:0] claim_id [NTGT];

    plic_irq_if #(.NSRC(NSRC), .PRIO_W(PRIO_W)) irqs [NTGT] ();

    for (genvar s = 1; s <= NSRC; s++) begin : g_gw
        plic_gateway #(.EDGE(s > NSRC / 2)) u_gw (
            .clk(bus.clk), .rst_n(bus.rst_n), .src(sources[s]), .claim(claim[s]), .complete(complete[s]), .ip(ip[s]));
    end

    plic_regs #(.NSRC(NSRC), .NTGT(NTGT), .PRIO_W(PRIO_W)) u_regs (
        .bus, .ip, .ie, .prio, .threshold, .claim_id, .claim, .complete);

    for (genvar t = 0; t < NTGT; t++) begin : g_tgt
        plic_target #(.NSRC(NSRC), .PRIO_W(PRIO_W)) u_tgt (
            .clk(bus.clk), .rst_n(bus.rst_n), .ip, .ie(ie[t]), .prio, .threshold(threshold[t]), .irq(irqs[t].ctrl));
        assign eip[t] = irqs[t].eip;
        assign claim_id[t] = irqs[t].claim_id;
    end
endmodule

module plic_soc (input logic clk, input logic rst_n, input logic [8:1] irq_src, output logic [1:0] eip);
    plic_regbus_if #(.AW(24), .DW(32)) rb (.clk, .rst_n);
    plic_top #(.NSRC(8), .NTGT(2)) u_plic (.bus(rb.device), .sources(irq_src), .eip);

    // A boot sequence setting one priority and enabling every source for target 0.
    logic [1:0] step;
    always_ff @(posedge clk or negedge rst_n)
        if (!rst_n) begin
            step <= '0;
            rb.req <= 1'b0;
        end else if (!rb.req || rb.ack) begin
            rb.req <= step != 2'd3;
            rb.we <= 1'b1;
            unique case (step)
                2'd0: begin rb.addr <= 24'h000004; rb.wdata <= 32'd5; end
                2'd1: begin rb.addr <= 24'h002000; rb.wdata <= 32'h1fe; end
                default: begin rb.addr <= 24'h200000; rb.wdata <= 32'd1; end
            endcase
            if (step != 2'd3) step <= step + 2'd1;
        end
endmodule
