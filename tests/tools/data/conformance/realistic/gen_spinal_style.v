// Verilog written by a Scala-embedded hardware generator: enumerations as localparams with a
// state-name string register for waveform viewers under `ifndef SYNTHESIS, _zz_ temporaries
// for every intermediate, always @(*) blocks that assign a default then override it, buffer
// clock-crossing cells with (* async_reg *), a memory loaded by $readmemb with a write port and
// an asynchronous read, signed arithmetic through $signed, and a stream FIFO with its
// push/pop pointers and risingOccupancy flag.
`timescale 1ns/1ps

module GenUartRx (
  input               io_rxd,
  output reg          io_read_valid,
  output     [7:0]    io_read_payload,
  input               io_tick,
  input               clk,
  input               reset
);
  localparam UartRxState_IDLE = 3'd0;
  localparam UartRxState_START = 3'd1;
  localparam UartRxState_DATA = 3'd2;
  localparam UartRxState_STOP = 3'd3;

  wire                rxd_buffer_io_dataOut;
  reg        [2:0]    stateMachine_state;
  reg        [2:0]    stateMachine_stateNext;
  reg        [2:0]    bitCounter_value;
  reg        [3:0]    sampler_tickCounter;
  reg        [7:0]    stateMachine_shifter;
  wire                _zz_1;
  wire                _zz_2;
  reg                 _zz_3;
  wire       [3:0]    _zz_4;
  `ifndef SYNTHESIS
  reg [39:0] stateMachine_state_string;
  reg [39:0] stateMachine_stateNext_string;
  `endif

  GenBufferCC rxd_buffer (
    .io_dataIn     (io_rxd                 ), //i
    .io_dataOut    (rxd_buffer_io_dataOut  ), //o
    .clk           (clk                    ), //i
    .reset         (reset                  )  //i
  );
  `ifndef SYNTHESIS
  always @(*) begin
    case(stateMachine_state)
      UartRxState_IDLE : stateMachine_state_string = "IDLE ";
      UartRxState_START : stateMachine_state_string = "START";
      UartRxState_DATA : stateMachine_state_string = "DATA ";
      UartRxState_STOP : stateMachine_state_string = "STOP ";
      default : stateMachine_state_string = "?????";
    endcase
  end
  always @(*) begin
    case(stateMachine_stateNext)
      UartRxState_IDLE : stateMachine_stateNext_string = "IDLE ";
      UartRxState_START : stateMachine_stateNext_string = "START";
      UartRxState_DATA : stateMachine_stateNext_string = "DATA ";
      UartRxState_STOP : stateMachine_stateNext_string = "STOP ";
      default : stateMachine_stateNext_string = "?????";
    endcase
  end
  `endif

  assign _zz_4 = 4'b0111;
  assign _zz_1 = (io_tick && (sampler_tickCounter == _zz_4));
  assign _zz_2 = (bitCounter_value == 3'b111);
  always @(*) begin
    _zz_3 = 1'b0;
    if(io_tick) begin
      if((sampler_tickCounter == 4'b1111)) begin
        _zz_3 = 1'b1;
      end
    end
  end

  always @(*) begin
    io_read_valid = 1'b0;
    stateMachine_stateNext = stateMachine_state;
    case(stateMachine_state)
      UartRxState_IDLE : begin
        if((! rxd_buffer_io_dataOut)) begin
          stateMachine_stateNext = UartRxState_START;
        end
      end
      UartRxState_START : begin
        if(_zz_1) begin
          stateMachine_stateNext = UartRxState_DATA;
          if(rxd_buffer_io_dataOut) begin
            stateMachine_stateNext = UartRxState_IDLE;
          end
        end
      end
      UartRxState_DATA : begin
        if((_zz_3 && _zz_2)) begin
          stateMachine_stateNext = UartRxState_STOP;
        end
      end
      default : begin
        if(_zz_3) begin
          stateMachine_stateNext = UartRxState_IDLE;
          io_read_valid = rxd_buffer_io_dataOut;
        end
      end
    endcase
  end

  assign io_read_payload = stateMachine_shifter;
  always @(posedge clk or posedge reset) begin
    if(reset) begin
      stateMachine_state <= UartRxState_IDLE;
      bitCounter_value <= 3'b000;
      sampler_tickCounter <= 4'b0000;
    end else begin
      stateMachine_state <= stateMachine_stateNext;
      if(io_tick) begin
        sampler_tickCounter <= (sampler_tickCounter + 4'b0001);
      end
      if(((stateMachine_state != UartRxState_IDLE) && (stateMachine_stateNext == UartRxState_IDLE))) begin
        sampler_tickCounter <= 4'b0000;
      end
      if(_zz_3) begin
        if((stateMachine_state == UartRxState_DATA)) begin
          bitCounter_value <= (bitCounter_value + 3'b001);
        end
      end
    end
  end

  always @(posedge clk) begin
    if(_zz_3) begin
      if((stateMachine_state == UartRxState_DATA)) begin
        stateMachine_shifter <= {rxd_buffer_io_dataOut,stateMachine_shifter[7 : 1]};
      end
    end
  end
endmodule

module GenBufferCC (
  input               io_dataIn,
  output              io_dataOut,
  input               clk,
  input               reset
);
  (* async_reg = "true" *) reg                 buffers_0;
  (* async_reg = "true" *) reg                 buffers_1;

  assign io_dataOut = buffers_1;
  always @(posedge clk or posedge reset) begin
    if(reset) begin
      buffers_0 <= 1'b1;
      buffers_1 <= 1'b1;
    end else begin
      buffers_0 <= io_dataIn;
      buffers_1 <= buffers_0;
    end
  end
endmodule

module GenStreamFifo (
  input               io_push_valid,
  output              io_push_ready,
  input      [15:0]   io_push_payload,
  output              io_pop_valid,
  input               io_pop_ready,
  output     [15:0]   io_pop_payload,
  input               io_flush,
  output     [4:0]    io_occupancy,
  input               clk,
  input               reset
);
  reg        [15:0]   _zz_3;
  wire       [0:0]    _zz_4;
  wire       [3:0]    _zz_5;
  wire       [0:0]    _zz_6;
  wire       [3:0]    _zz_7;
  wire                _zz_8;
  reg                 _zz_1;
  reg                 logic_pushPtr_willIncrement;
  reg                 logic_pushPtr_willClear;
  reg        [3:0]    logic_pushPtr_valueNext;
  reg        [3:0]    logic_pushPtr_value;
  wire                logic_pushPtr_willOverflowIfInc;
  reg                 logic_popPtr_willIncrement;
  reg                 logic_popPtr_willClear;
  reg        [3:0]    logic_popPtr_valueNext;
  reg        [3:0]    logic_popPtr_value;
  wire                logic_ptrMatch;
  reg                 logic_risingOccupancy;
  wire                logic_pushing;
  wire                logic_popping;
  wire                logic_empty;
  wire                logic_full;
  reg                 _zz_2;
  wire       [3:0]    logic_ptrDif;
  reg [15:0] logic_ram [0:15];

  assign _zz_4 = logic_pushPtr_willIncrement;
  assign _zz_5 = {3'd0, _zz_4};
  assign _zz_6 = logic_popPtr_willIncrement;
  assign _zz_7 = {3'd0, _zz_6};
  assign _zz_8 = 1'b1;
  initial begin
    $readmemb("GenStreamFifo.v_toplevel_logic_ram.bin",logic_ram);
  end
  always @ (posedge clk) begin
    if(_zz_8) begin
      _zz_3 <= logic_ram[logic_popPtr_valueNext];
    end
  end

  always @ (posedge clk) begin
    if(_zz_1) begin
      logic_ram[logic_pushPtr_value] <= io_push_payload;
    end
  end

  always @ (*) begin
    _zz_1 = 1'b0;
    if(logic_pushing)begin
      _zz_1 = 1'b1;
    end
  end

  always @ (*) begin
    logic_pushPtr_willIncrement = 1'b0;
    if(logic_pushing)begin
      logic_pushPtr_willIncrement = 1'b1;
    end
  end

  always @ (*) begin
    logic_pushPtr_willClear = 1'b0;
    if(io_flush)begin
      logic_pushPtr_willClear = 1'b1;
    end
  end

  assign logic_pushPtr_willOverflowIfInc = (logic_pushPtr_value == 4'b1111);
  always @ (*) begin
    logic_pushPtr_valueNext = (logic_pushPtr_value + _zz_5);
    if(logic_pushPtr_willClear)begin
      logic_pushPtr_valueNext = 4'b0000;
    end
  end

  always @ (*) begin
    logic_popPtr_willIncrement = 1'b0;
    if(logic_popping)begin
      logic_popPtr_willIncrement = 1'b1;
    end
  end

  always @ (*) begin
    logic_popPtr_willClear = 1'b0;
    if(io_flush)begin
      logic_popPtr_willClear = 1'b1;
    end
  end

  always @ (*) begin
    logic_popPtr_valueNext = (logic_popPtr_value + _zz_7);
    if(logic_popPtr_willClear)begin
      logic_popPtr_valueNext = 4'b0000;
    end
  end

  assign logic_ptrMatch = (logic_pushPtr_value == logic_popPtr_value);
  assign logic_pushing = (io_push_valid && io_push_ready);
  assign logic_popping = (io_pop_valid && io_pop_ready);
  assign logic_empty = (logic_ptrMatch && (! logic_risingOccupancy));
  assign logic_full = (logic_ptrMatch && logic_risingOccupancy);
  assign io_push_ready = (! logic_full);
  assign io_pop_valid = ((! logic_empty) && (! (_zz_2 && (! logic_full))));
  assign io_pop_payload = _zz_3;
  assign logic_ptrDif = (logic_pushPtr_value - logic_popPtr_value);
  assign io_occupancy = {(logic_risingOccupancy && logic_ptrMatch),logic_ptrDif};
  always @ (posedge clk or posedge reset) begin
    if (reset) begin
      logic_pushPtr_value <= 4'b0000;
      logic_popPtr_value <= 4'b0000;
      logic_risingOccupancy <= 1'b0;
      _zz_2 <= 1'b0;
    end else begin
      logic_pushPtr_value <= logic_pushPtr_valueNext;
      logic_popPtr_value <= logic_popPtr_valueNext;
      _zz_2 <= (logic_popPtr_valueNext == logic_pushPtr_value);
      if((logic_pushing != logic_popping))begin
        logic_risingOccupancy <= logic_pushing;
      end
      if(io_flush)begin
        logic_risingOccupancy <= 1'b0;
      end
    end
  end
endmodule

module GenSignedScale (
  input      [11:0]   io_sample,
  input      [7:0]    io_gain,
  output     [15:0]   io_result,
  output              io_clipped
);
  wire       [19:0]   _zz_1;
  wire       [19:0]   _zz_2;
  wire       [19:0]   _zz_3;
  wire                _zz_4;
  wire                _zz_5;
  assign _zz_1 = ($signed(io_sample) * $signed(io_gain));
  assign _zz_2 = ($signed(_zz_1) >>> 4);
  assign _zz_3 = {{4{_zz_2[15]}}, _zz_2[15:0]};
  assign _zz_4 = ($signed(_zz_2) < $signed(20'hf8000));
  assign _zz_5 = ($signed(20'h07fff) < $signed(_zz_2));
  assign io_clipped = (_zz_4 || _zz_5);
  assign io_result = (_zz_4 ? 16'h8000 : (_zz_5 ? 16'h7fff : _zz_3[15:0]));
endmodule
