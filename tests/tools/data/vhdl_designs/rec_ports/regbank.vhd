library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity regbank is
  generic (BASE : natural := 0; DEPTH : positive := 8);
  port (clk : in std_logic; req : in req_t; rsp : out rsp_t);
end entity;

architecture rtl of regbank is
  type mem_t is array (0 to DEPTH - 1) of byte_array_t;
  signal mem : mem_t := (others => (others => (others => '0')));
  signal hit : boolean;
  signal idx : natural range 0 to DEPTH - 1;
begin
  hit <= req.valid = '1' and to_integer(req.addr) >= BASE and to_integer(req.addr) < BASE + DEPTH;
  idx <= (to_integer(req.addr) - BASE) mod DEPTH;
  process (clk)
  begin
    if rising_edge(clk) then
      rsp <= RSP_IDLE;
      if hit then
        for l in req.be'range loop
          if req.be(l) = '1' then
            mem(idx)(l) <= req.data(l);
          end if;
        end loop;
        rsp.ready <= '1';
        rsp.rdata <= mem(idx);
      end if;
    end if;
  end process;
end architecture;
