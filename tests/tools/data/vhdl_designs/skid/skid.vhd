library ieee;
use ieee.std_logic_1164.all;
use work.axis_pkg.all;

entity skid_buffer is
  port (
    clk, rst : in std_logic;
    s_axis   : in axis_t;
    s_ready  : out std_logic;
    m_axis   : out axis_t;
    m_ready  : in std_logic
  );
end entity;

architecture rtl of skid_buffer is
  signal buf : axis_t(tdata(s_axis.tdata'range), tkeep(s_axis.tkeep'range));
  signal buf_full : std_logic := '0';
  signal out_reg : axis_t(tdata(s_axis.tdata'range), tkeep(s_axis.tkeep'range));
begin
  s_ready <= not buf_full;
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        buf_full <= '0';
        out_reg.tvalid <= '0';
      else
        if m_ready = '1' or out_reg.tvalid = '0' then
          if buf_full = '1' then
            out_reg <= buf;
            buf_full <= '0';
          else
            out_reg <= s_axis;
          end if;
        elsif s_axis.tvalid = '1' and buf_full = '0' then
          buf <= s_axis;
          buf_full <= '1';
        end if;
      end if;
    end if;
  end process;
  m_axis <= out_reg;
end architecture;
