// A chip harness around a user project, as shuttle templates lay it out: `default_nettype
// none for the whole file, power ports that exist only with USE_POWER_PINS in the wrapper and
// the project (ANSI headers, the rail connections in the instance under the same condition),
// a wishbone port, logic-analyzer probes and banks of I/O with output enables. The memory is
// a wizard-generated RAM wrapper: a megafunction instance given forty parameters through one
// defparam list.
`default_nettype none

// The vendor RAM megafunction: parameters and ports as wizard wrappers use them.
module hrn_vmf_syncram (
    address_a, address_b, clock0, data_a, data_b, wren_a, wren_b, q_a, q_b,
    aclr0, aclr1, addressstall_a, addressstall_b, byteena_a, byteena_b, clock1,
    clocken0, clocken1, rden_a, rden_b
);
    parameter address_aclr_a = "NONE";
    parameter address_aclr_b = "NONE";
    parameter address_reg_b = "CLOCK0";
    parameter byte_size = 8;
    parameter clock_enable_input_a = "BYPASS";
    parameter clock_enable_input_b = "BYPASS";
    parameter clock_enable_output_a = "BYPASS";
    parameter clock_enable_output_b = "BYPASS";
    parameter indata_reg_b = "CLOCK0";
    parameter init_file = "UNUSED";
    parameter intended_device_family = "generic";
    parameter lpm_type = "hrn_vmf_syncram";
    parameter numwords_a = 256;
    parameter numwords_b = 256;
    parameter operation_mode = "BIDIR_DUAL_PORT";
    parameter outdata_aclr_a = "NONE";
    parameter outdata_aclr_b = "NONE";
    parameter outdata_reg_a = "UNREGISTERED";
    parameter outdata_reg_b = "UNREGISTERED";
    parameter power_up_uninitialized = "FALSE";
    parameter read_during_write_mode_mixed_ports = "DONT_CARE";
    parameter read_during_write_mode_port_a = "NEW_DATA_NO_NBE_READ";
    parameter read_during_write_mode_port_b = "NEW_DATA_NO_NBE_READ";
    parameter widthad_a = 8;
    parameter widthad_b = 8;
    parameter width_a = 32;
    parameter width_b = 32;
    parameter width_byteena_a = 1;
    parameter width_byteena_b = 1;
    parameter wrcontrol_wraddress_reg_b = "CLOCK0";
    parameter ram_block_type = "AUTO";
    parameter maximum_depth = 0;
    parameter enable_ecc = "FALSE";
    parameter ecc_pipeline_stage_enabled = "FALSE";
    parameter implement_in_les = "OFF";
    parameter enable_runtime_mod = "NO";
    parameter lpm_hint = "UNUSED";
    parameter width_eccstatus = 3;
    parameter rdcontrol_reg_b = "CLOCK0";
    parameter byteena_reg_b = "CLOCK0";

    input wire [widthad_a-1:0] address_a;
    input wire [widthad_b-1:0] address_b;
    input wire clock0;
    input wire [width_a-1:0] data_a;
    input wire [width_b-1:0] data_b;
    input wire wren_a;
    input wire wren_b;
    output wire [width_a-1:0] q_a;
    output wire [width_b-1:0] q_b;
    input wire aclr0, aclr1, addressstall_a, addressstall_b;
    input wire [width_byteena_a-1:0] byteena_a;
    input wire [width_byteena_b-1:0] byteena_b;
    input wire clock1, clocken0, clocken1, rden_a, rden_b;

    reg [width_a-1:0] mem [0:numwords_a-1];
    reg [width_a-1:0] qa_r;
    reg [width_b-1:0] qb_r;
    always @(posedge clock0) begin
        if (wren_a) mem[address_a] <= data_a;
        if (wren_b) mem[address_b] <= data_b;
        qa_r <= mem[address_a];
        qb_r <= mem[address_b];
    end
    assign q_a = qa_r;
    assign q_b = qb_r;
endmodule

// A wizard-style wrapper: the megafunction with every parameter set in one defparam.
module hrn_dpram_256x32 (address_a, address_b, clock, data_a, data_b, wren_a, wren_b, q_a, q_b);
    input wire [7:0] address_a;
    input wire [7:0] address_b;
    input wire clock;
    input wire [31:0] data_a;
    input wire [31:0] data_b;
    input wire wren_a;
    input wire wren_b;
    output wire [31:0] q_a;
    output wire [31:0] q_b;

    wire [31:0] sub_wire0;
    wire [31:0] sub_wire1;
    assign q_a = sub_wire0[31:0];
    assign q_b = sub_wire1[31:0];

    hrn_vmf_syncram altsyncram_component (
        .address_a(address_a), .address_b(address_b), .clock0(clock), .data_a(data_a),
        .data_b(data_b), .wren_a(wren_a), .wren_b(wren_b), .q_a(sub_wire0), .q_b(sub_wire1),
        .aclr0(1'b0), .aclr1(1'b0), .addressstall_a(1'b0), .addressstall_b(1'b0),
        .byteena_a(1'b1), .byteena_b(1'b1), .clock1(1'b1), .clocken0(1'b1), .clocken1(1'b1),
        .rden_a(1'b1), .rden_b(1'b1));
    defparam
        altsyncram_component.address_aclr_a = "NONE",
        altsyncram_component.address_aclr_b = "NONE",
        altsyncram_component.address_reg_b = "CLOCK0",
        altsyncram_component.byte_size = 8,
        altsyncram_component.clock_enable_input_a = "BYPASS",
        altsyncram_component.clock_enable_input_b = "BYPASS",
        altsyncram_component.clock_enable_output_a = "BYPASS",
        altsyncram_component.clock_enable_output_b = "BYPASS",
        altsyncram_component.indata_reg_b = "CLOCK0",
        altsyncram_component.init_file = "UNUSED",
        altsyncram_component.intended_device_family = "generic",
        altsyncram_component.lpm_type = "hrn_vmf_syncram",
        altsyncram_component.numwords_a = 256,
        altsyncram_component.numwords_b = 256,
        altsyncram_component.operation_mode = "BIDIR_DUAL_PORT",
        altsyncram_component.outdata_aclr_a = "NONE",
        altsyncram_component.outdata_aclr_b = "NONE",
        altsyncram_component.outdata_reg_a = "UNREGISTERED",
        altsyncram_component.outdata_reg_b = "UNREGISTERED",
        altsyncram_component.power_up_uninitialized = "FALSE",
        altsyncram_component.read_during_write_mode_mixed_ports = "DONT_CARE",
        altsyncram_component.read_during_write_mode_port_a = "NEW_DATA_NO_NBE_READ",
        altsyncram_component.read_during_write_mode_port_b = "NEW_DATA_NO_NBE_READ",
        altsyncram_component.widthad_a = 8,
        altsyncram_component.widthad_b = 8,
        altsyncram_component.width_a = 32,
        altsyncram_component.width_b = 32,
        altsyncram_component.width_byteena_a = 1,
        altsyncram_component.width_byteena_b = 1,
        altsyncram_component.wrcontrol_wraddress_reg_b = "CLOCK0",
        altsyncram_component.ram_block_type = "M9K",
        altsyncram_component.maximum_depth = 256,
        altsyncram_component.enable_ecc = "FALSE",
        altsyncram_component.ecc_pipeline_stage_enabled = "FALSE",
        altsyncram_component.implement_in_les = "OFF",
        altsyncram_component.enable_runtime_mod = "NO",
        altsyncram_component.lpm_hint = "ENABLE_RUNTIME_MOD=NO",
        altsyncram_component.width_eccstatus = 3,
        altsyncram_component.rdcontrol_reg_b = "CLOCK0",
        altsyncram_component.byteena_reg_b = "CLOCK0";
endmodule

// The user project: a register block on the wishbone port, a counter on the I/O pads.
module hrn_user_proj #(parameter BITS = 16) (
`ifdef USE_POWER_PINS
    inout wire vccd1,
    inout wire vssd1,
`endif
    input wire wb_clk_i,
    input wire wb_rst_i,
    input wire wbs_stb_i,
    input wire wbs_cyc_i,
    input wire wbs_we_i,
    input wire [3:0] wbs_sel_i,
    input wire [31:0] wbs_dat_i,
    input wire [31:0] wbs_adr_i,
    output reg wbs_ack_o,
    output reg [31:0] wbs_dat_o,
    input wire [127:0] la_data_in,
    output wire [127:0] la_data_out,
    input wire [127:0] la_oenb,
    input wire [37:0] io_in,
    output wire [37:0] io_out,
    output wire [37:0] io_oeb,
    output wire [2:0] irq
);
    wire clk;
    wire rst;
    reg [BITS-1:0] count;
    wire [31:0] ram_q_a, ram_q_b;
    wire valid = wbs_cyc_i && wbs_stb_i;
    wire [3:0] wstrb = wbs_sel_i & {4{wbs_we_i}};

    // The probes may take over the clock and reset.
    assign clk = (~la_oenb[64]) ? la_data_in[64] : wb_clk_i;
    assign rst = (~la_oenb[65]) ? la_data_in[65] : wb_rst_i;
    assign io_out[37:BITS] = {(38-BITS){1'b0}};
    assign io_out[BITS-1:0] = count;
    assign io_oeb = {(38){rst}};
    assign la_data_out = {{(128-BITS){1'b0}}, count};
    assign irq = {2'b00, &count};

    always @(posedge clk) begin
        if (rst) begin
            count <= {BITS{1'b0}};
            wbs_ack_o <= 1'b0;
            wbs_dat_o <= 32'd0;
        end else begin
            wbs_ack_o <= 1'b0;
            if (~|la_oenb[63:64-BITS]) count <= la_data_in[63:64-BITS];
            else count <= count + 1'b1;
            if (valid && !wbs_ack_o) begin
                wbs_ack_o <= 1'b1;
                wbs_dat_o <= wbs_adr_i[10] ? ram_q_a : {{(32-BITS){1'b0}}, count};
            end
        end
    end

    hrn_dpram_256x32 u_ram (
        .address_a(wbs_adr_i[9:2]), .address_b(io_in[7:0]), .clock(clk),
        .data_a(wbs_dat_i), .data_b(32'd0), .wren_a(valid && |wstrb && wbs_adr_i[10]), .wren_b(1'b0),
        .q_a(ram_q_a), .q_b(ram_q_b));
endmodule

// The wrapper the harness instantiates: the rails named per domain, passed down when present.
module hrn_user_wrapper #(parameter BITS = 16) (
`ifdef USE_POWER_PINS
    inout wire vdda1, inout wire vdda2, inout wire vssa1, inout wire vssa2,
    inout wire vccd1, inout wire vccd2, inout wire vssd1, inout wire vssd2,
`endif
    input wire wb_clk_i,
    input wire wb_rst_i,
    input wire wbs_stb_i,
    input wire wbs_cyc_i,
    input wire wbs_we_i,
    input wire [3:0] wbs_sel_i,
    input wire [31:0] wbs_dat_i,
    input wire [31:0] wbs_adr_i,
    output wire wbs_ack_o,
    output wire [31:0] wbs_dat_o,
    input wire [127:0] la_data_in,
    output wire [127:0] la_data_out,
    input wire [127:0] la_oenb,
    input wire [37:0] io_in,
    output wire [37:0] io_out,
    output wire [37:0] io_oeb,
    inout wire [28:0] analog_io,
    input wire user_clock2,
    output wire [2:0] user_irq
);
    hrn_user_proj #(.BITS(BITS)) mprj (
`ifdef USE_POWER_PINS
        .vccd1(vccd1),
        .vssd1(vssd1),
`endif
        .wb_clk_i(wb_clk_i), .wb_rst_i(wb_rst_i),
        .wbs_cyc_i(wbs_cyc_i), .wbs_stb_i(wbs_stb_i), .wbs_we_i(wbs_we_i), .wbs_sel_i(wbs_sel_i),
        .wbs_adr_i(wbs_adr_i), .wbs_dat_i(wbs_dat_i), .wbs_ack_o(wbs_ack_o), .wbs_dat_o(wbs_dat_o),
        .la_data_in(la_data_in), .la_data_out(la_data_out), .la_oenb(la_oenb),
        .io_in(io_in), .io_out(io_out), .io_oeb(io_oeb),
        .irq(user_irq)
    );
endmodule

`default_nettype wire
