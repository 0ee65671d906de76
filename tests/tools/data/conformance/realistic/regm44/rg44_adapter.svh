// What joins a map to a bus: an adapter turning register operations into bus items and back,
// and a predictor folding observed bus traffic into the mirrors.
virtual class rg44_adapter;
  bit supports_byte_enable;
  bit provides_responses;

  pure virtual function void reg2bus(const ref rg44_bus_op_s op, output logic [`RG44_ADDR_WIDTH-1:0] addr,
                                     output logic [`RG44_DATA_WIDTH-1:0] data, output bit write);
  pure virtual function void bus2reg(input logic [`RG44_DATA_WIDTH-1:0] data, input bit error,
                                     ref rg44_bus_op_s op);
  pure virtual task drive(input logic [`RG44_ADDR_WIDTH-1:0] addr, inout logic [`RG44_DATA_WIDTH-1:0] data,
                          input bit write, output bit error);

  // One access: out through the adapter, over the bus, and back.
  virtual task execute(ref rg44_bus_op_s op);
    logic [`RG44_ADDR_WIDTH-1:0] addr;
    logic [`RG44_DATA_WIDTH-1:0] data;
    bit write, error;
    reg2bus(op, addr, data, write);
    drive(addr, data, write, error);
    bus2reg(data, error, op);
  endtask
endclass

class rg44_predictor;
  local rg44_map m_map;
  int unsigned n_observed;
  int unsigned n_unmapped;

  function new(rg44_map map);
    m_map = map;
  endfunction

  function void observe(const ref rg44_bus_op_s op);
    rg44_reg rg = m_map.get_reg_by_offset(op.addr - m_map.get_base_addr());
    n_observed++;
    if (rg == null) begin
      n_unmapped++;
      return;
    end
    if (op.status != RG44_IS_OK) return;
    void'(rg.predict(op.data, op.kind inside {RG44_WRITE, RG44_BURST_WRITE} ? RG44_PREDICT_WRITE :
                                                                              RG44_PREDICT_READ));
  endfunction
endclass
