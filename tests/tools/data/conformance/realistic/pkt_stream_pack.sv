// A packet header builder and parser on a byte stream: headers as packed structs converted to
// and from byte arrays with streaming operators in RTL, byte-order swaps with {<<8{}}, a field
// extractor using let, a beat counter sized with $clog2 in the port list, and a header sequencer
// stepping an enum with explicit encodings through .next() in a function.
package psp_pkg;
    typedef struct packed {
        logic [15:0] ether_type;
        logic [47:0] src_mac;
        logic [47:0] dst_mac;
    } eth_hdr_t;

    typedef struct packed {
        logic [3:0]  version;
        logic [3:0]  ihl;
        logic [7:0]  tos;
        logic [15:0] total_len;
        logic [15:0] ident;
        logic [2:0]  flags;
        logic [12:0] frag_off;
        logic [7:0]  ttl;
        logic [7:0]  protocol;
        logic [15:0] checksum;
        logic [31:0] src_ip;
        logic [31:0] dst_ip;
    } ip_hdr_t;

    localparam int ETH_BYTES = $bits(eth_hdr_t) / 8;
    localparam int IP_BYTES  = $bits(ip_hdr_t) / 8;

    typedef enum logic [2:0] {
        PH_IDLE = 3'b000,
        PH_ETH  = 3'b001,
        PH_IP   = 3'b011,
        PH_BODY = 3'b010,
        PH_DONE = 3'b110
    } phase_e;

    // The phase after a header ends; BODY and DONE hold until the packet ends.
    function automatic phase_e after(phase_e p);
        if (p inside {PH_BODY, PH_DONE}) return p;
        return p.next();
    endfunction

    // Ones' complement sum of the header's sixteen-bit words.
    function automatic logic [15:0] ip_checksum(ip_hdr_t h);
        logic [15:0] words [IP_BYTES/2];
        logic [19:0] sum = '0;
        h.checksum = '0;
        {>>{words}} = h;
        foreach (words[i]) sum += words[i];
        sum = sum[15:0] + sum[19:16];
        return ~(sum[15:0] + 16'(sum[16]));
    endfunction
endpackage

module psp_builder
    import psp_pkg::*;
#(
    parameter int BEAT_BYTES = 8
) (
    input  logic                          clk,
    input  logic                          rst_n,
    input  logic                          start,
    input  logic [47:0]                   dst_mac,
    input  logic [47:0]                   src_mac,
    input  logic [31:0]                   src_ip,
    input  logic [31:0]                   dst_ip,
    input  logic [15:0]                   payload_len,
    output logic                          out_valid,
    output logic [BEAT_BYTES*8-1:0]       out_data,
    output logic [$clog2(BEAT_BYTES+1)-1:0] out_bytes,
    output logic                          out_last
);
    localparam int HDR_BYTES = ETH_BYTES + IP_BYTES;
    localparam int BEATS     = (HDR_BYTES + BEAT_BYTES - 1) / BEAT_BYTES;

    logic [7:0]                 hdr_bytes [HDR_BYTES];
    logic [$clog2(BEATS+1)-1:0] beat;
    eth_hdr_t                   eth;
    ip_hdr_t                    ip;

    always_comb begin
        eth = '{dst_mac: dst_mac, src_mac: src_mac, ether_type: 16'h0800};
        ip  = '{version: 4'd4, ihl: 4'd5, total_len: 16'(IP_BYTES) + payload_len, ttl: 8'd64,
                protocol: 8'd17, src_ip: src_ip, dst_ip: dst_ip, default: '0};
        ip.checksum = ip_checksum(ip);
        // Network order: the last declared member goes out first.
        {>>{hdr_bytes}} = {{<<8{eth}}, {<<8{ip}}};
    end

    always_ff @(posedge clk or negedge rst_n) begin
        if (!rst_n) begin
            beat      <= '0;
            out_valid <= 1'b0;
            out_data  <= '0;
            out_bytes <= '0;
            out_last  <= 1'b0;
        end else if (start || beat != 0) begin
            out_valid <= 1'b1;
            for (int b = 0; b < BEAT_BYTES; b++) begin
                automatic int idx = int'(beat) * BEAT_BYTES + b;
                out_data[b*8 +: 8] <= idx < HDR_BYTES ? hdr_bytes[idx] : 8'h00;
            end
            out_last  <= beat == BEATS - 1;
            out_bytes <= beat == BEATS - 1 ? ($clog2(BEAT_BYTES+1))'(HDR_BYTES - (BEATS - 1) * BEAT_BYTES)
                                           : ($clog2(BEAT_BYTES+1))'(BEAT_BYTES);
            beat      <= beat == BEATS - 1 ? '0 : beat + 1'b1;
        end else begin
            out_valid <= 1'b0;
            out_last  <= 1'b0;
        end
    end
endmodule

module psp_parser
    import psp_pkg::*;
(
    input  logic        clk,
    input  logic        rst_n,
    input  logic        in_valid,
    input  logic [7:0]  in_byte,
    input  logic        in_last,
    output eth_hdr_t    eth,
    output ip_hdr_t     ip,
    output logic        hdr_valid,
    output logic        checksum_ok,
    output phase_e      phase
);
    logic [7:0] buffer [ETH_BYTES + IP_BYTES];
    logic [$clog2(ETH_BYTES + IP_BYTES + 1)-1:0] count;

    let is_ipv4(h)  = h.ether_type == 16'h0800;
    let hdr_len(h)  = {h.ihl, 2'b00};

    always_comb begin
        automatic logic [7:0] eb [ETH_BYTES];
        automatic logic [7:0] ib [IP_BYTES];
        foreach (eb[i]) eb[i] = buffer[i];
        foreach (ib[i]) ib[i] = buffer[ETH_BYTES + i];
        eth = {<<8{eb}};
        ip  = {<<8{ib}};
        checksum_ok = ip_checksum(ip) == ip.checksum && hdr_len(ip) >= 6'd20;
    end

    always_ff @(posedge clk or negedge rst_n) begin
        if (!rst_n) begin
            count     <= '0;
            phase     <= PH_IDLE;
            hdr_valid <= 1'b0;
            buffer    <= '{default: 8'h00};
        end else begin
            hdr_valid <= 1'b0;
            if (in_valid) begin
                if (phase == PH_IDLE) phase <= PH_ETH;
                if (count < ETH_BYTES + IP_BYTES) begin
                    buffer[count] <= in_byte;
                    count         <= count + 1'b1;
                end
                if (count == ETH_BYTES - 1) phase <= after(PH_ETH);
                if (count == ETH_BYTES + IP_BYTES - 1) begin
                    phase     <= is_ipv4(eth) ? after(PH_IP) : PH_DONE;
                    hdr_valid <= 1'b1;
                end
                if (in_last) begin
                    count <= '0;
                    phase <= PH_IDLE;
                end
            end
        end
    end
endmodule
